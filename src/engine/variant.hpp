#pragma once

#include <chrono>
#include <string_view>

#include "stage/clip.hpp"

namespace pellix::engine {

/// How the bar is named, paged and lit.
struct BarStyle {
    std::string_view name = "inventory";
    std::string_view picturePrefix = "obj";
    std::string_view nextArrow = "next_inv";
    std::string_view previousArrow = "prev_inv";
    std::string_view nextCover = "next_hit";
    std::string_view previousCover = "prev_hit";
    int pages = 4;
    /// A dimmed arrow has one of two alphas. Both start on the brighter one where this is above 0, and the
    /// next arrow leaves it once that many items are held.
    int brightUntilItems = 0;
    /// Turning forward onto this page or a later one dims the next arrow only to the brighter alpha.
    int brightFromPage = 2;
    stage::Glow pictureGlow{7, 7, 7};
    stage::Glow slotGlow{7, 7, 7};
};

/// All that differs between the three kinds of room. The defaults are those of levels 2 to 5.
struct Variant {
    BarStyle bar;
    std::string_view pickUpPrefix = "object";
    std::string_view takenPrefix = "n";
    std::string_view hotspotPrefix = "hitobj";
    std::string_view backButton = "backbtn";
    std::string_view blocker = "stop_mc";
    /// Where it is the same as `blocker`, that one cover lies under the panels and serves both.
    std::string_view panelBlocker = "panel_stop";

    stage::Tap tap = stage::Tap::press;        ///< On items, hotspots, overview links and the furniture.
    stage::Tap buttonTap = stage::Tap::press;  ///< On the links and buttons of close-ups and devices.
    std::chrono::milliseconds startDelay{0};
    std::chrono::milliseconds panelSlide{1000};
    stage::Point panelClosed{-929.45F, 358.6F};

    /// The selection changes only when another picture is tapped.
    bool lastingSelection = false;
    /// A panel's item leaves the bar when its product is taken, not when the panel closes after that.
    bool productSpendsAtOnce = false;
    /// Taking an item out of the bar puts out the slots' glow; the selected picture keeps its own.
    bool removalDimsSlots = false;
    /// The open exit raises the panel blocker as well.
    bool exitBlocksTwice = false;
};

/// Levels 2 to 5.
inline constexpr Variant standardRoom;

/// Level 1.
inline constexpr Variant firstRoom{
    .bar = {.nextArrow = "nextInv",
            .previousArrow = "prevInv",
            .nextCover = "nhit",
            .previousCover = "phit",
            .pages = 3,
            .brightUntilItems = 5,
            .pictureGlow = {5, 4, 4},
            .slotGlow = {7, 5, 5}},
    .pickUpPrefix = "thing",
    .takenPrefix = "temp",
    .backButton = "bck_btn",
    .blocker = "stopPanel",
    .panelBlocker = "stopPanel",
    .tap = stage::Tap::click,
    .buttonTap = stage::Tap::click,
    .panelSlide = std::chrono::milliseconds{500},
    .lastingSelection = true,
    .productSpendsAtOnce = true,
    .removalDimsSlots = true,
};

/// Levels 6 and 7.
inline constexpr Variant lateRoom{
    .bar = {.name = "storagedevice",
            .picturePrefix = "stobj",
            .nextCover = "nhit",
            .previousCover = "phit",
            .pages = 6,
            .brightUntilItems = 1,
            .brightFromPage = 6,
            .pictureGlow = {5, 4, 4},
            .slotGlow = {7, 5, 5}},
    .pickUpPrefix = "thing",
    .takenPrefix = "th",
    .hotspotPrefix = "hitstobj",
    .backButton = "back_btn",
    .panelBlocker = "panel_stop_mc",
    .buttonTap = stage::Tap::click,
    .startDelay = std::chrono::milliseconds{10},
    .panelSlide = std::chrono::milliseconds{500},
    .panelClosed = {-1789.4F, 353.7F},
    .exitBlocksTwice = true,
};

}  // namespace pellix::engine

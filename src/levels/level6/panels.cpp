#include "engine/actions.hpp"
#include "levels/level6/level6.hpp"

namespace pellix::levels::level6 {

using namespace engine;

std::vector<Panel> panels() {
    return {
        // Closing it rolls the message up again.
        {.name = "panel2",
         .close = "close2",
         .item = bottle,
         .onClose = restore("obj2"),
         .shownAt = {555.95F, 361.45F}},
    };
}

std::vector<Device> panelDevices() {
    const std::vector<Device::State> progress{
        {corkscrewIn, 2}, {corkDrawn, 4}, {forcepsIn, 5}, {messageOut, 6}};
    return {
        // The cork is drawn, and the message fished out and unrolled.
        {.name = "obj2",
         .worksIn = {"panel2"},
         .steps = {{3, 3}, {5, 5}},
         .frames = {{1, takesItemAt(1)},
                    {2, button("bbb", goTo(3))},
                    {4, {set(corkDrawn), takesItemAt(2)}},
                    {6, {set(messageOut), button("bbb1", goTo(7))}},
                    {7, set(messageRead)}},
         .restore = progress},
        {.name = "stobj2", .restore = progress},
    };
}

}  // namespace pellix::levels::level6

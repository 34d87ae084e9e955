/*
 * Plays a downloaded level by running its Lua script in a sandbox against the level's clips and a
 * small part of the shell. play() adds the scene, defines the globals "level" and "shell" and runs
 * the script once; after that, only the taps and delays it has registered call back into Lua. Each
 * such callback shares ownership of the Script, which has no other lasting owner. Lua errors,
 * whether from the script or from an argument check here, end in Script::run(), which reports them
 * and takes the level down.
 */
#include "download/script.hpp"

#include <array>
#include <cmath>
#include <lua.hpp>

#include "download/sandbox.hpp"
#include "stage/stage.hpp"

namespace pellix::download {
namespace {

using stage::Clip;

constexpr int firstLevel = 8;
constexpr int lastLevel = 12;
constexpr long mostCallbacks = 1000;
constexpr std::size_t longestText = 200;
constexpr lua_Number farthest = 100'000;
// In milliseconds: 24 * 60 * 60 * 1000, one day.
constexpr lua_Number longestDelay = 86'400'000;
constexpr const char* clipType = "clip";

/// One play of a level. It is owned by the callbacks that wait on its clips, and so ends with them.
class Script : public std::enable_shared_from_this<Script> {
public:
    Script(Clip& scene, shell::DownloadOrder order, FailureHandler onFailure)
        : scene_(scene), order_(std::move(order)), onFailure_(std::move(onFailure)) {
        *static_cast<Script**>(lua_getextraspace(sandbox_.state())) = this;
    }

    // Lua calls plain functions that carry no object, so the constructor leaves its address in the
    // extra space that Lua reserves in front of each state. The Script must therefore never move.
    static Script& of(lua_State* lua) { return **static_cast<Script**>(lua_getextraspace(lua)); }

    Clip& scene() const { return scene_; }
    const shell::DownloadOrder& order() const { return order_; }

    // The way into Lua for both the first run and every later callback, so that all of them draw
    // on the same ration of time and fail in the same way.
    void run(const std::function<void(lua_State*)>& task) {
        try {
            sandbox_.run(scene_.stage().now(), task);
        } catch (const std::runtime_error& error) {
            onFailure_(error.what());
            breakDown();
        }
    }

    /// Wraps the Lua function that is the argument at `index`.
    Clip::Callback callback(int index) {
        lua_State* lua = sandbox_.state();
        luaL_checktype(lua, index, LUA_TFUNCTION);
        // Each live callback holds one reference to the Script, so the use count serves as their
        // number. During the first run play() holds one more: with 999 callbacks the count is 1000
        // and another is let in, with 1000 it is 1001 and the script fails.
        if (weak_from_this().use_count() > mostCallbacks) luaL_error(lua, "too many handlers and delays");
        lua_pushvalue(lua, index);
        const auto function =
            std::make_shared<Function>(shared_from_this(), luaL_ref(lua, LUA_REGISTRYINDEX));
        return [function] { function->call(); };
    }

private:
    /// Keeps a Lua function from being collected.
    class Function {
    public:
        Function(std::shared_ptr<Script> script, int key) : script_(std::move(script)), key_(key) {}
        Function(const Function&) = delete;
        Function& operator=(const Function&) = delete;
        // The body runs before script_ is released, so the Lua state is still open here even if
        // this was the last callback.
        ~Function() { luaL_unref(script_->sandbox_.state(), LUA_REGISTRYINDEX, key_); }

        void call() const {
            script_->run([this](lua_State* lua) {
                lua_rawgeti(lua, LUA_REGISTRYINDEX, key_);
                lua_call(lua, 0, 0);
            });
        }

    private:
        // Shared ownership makes no cycle, since the Script refers to its scene without owning it.
        std::shared_ptr<Script> script_;
        int key_;
    };

    // Undoes the setRunning(true) of play() and puts the shell's two clips back. If the scene has
    // already gone there is nothing to take down, and the shell is left alone.
    void breakDown() {
        if (scene_.removed()) return;
        scene_.remove();
        order_.options.show();
        order_.ophide.hide();
        order_.setRunning(false);
    }

    Clip& scene_;
    shell::DownloadOrder order_;
    FailureHandler onFailure_;
    Sandbox sandbox_;
};

// The clips

/// A script may keep a clip after its frame has gone. It holds only a weak pointer to this.
struct Anchor : stage::Behaviour {
    explicit Anchor(Clip& clip) : clip(std::make_shared<Clip*>(&clip)) {}

    // The only lasting strong pointer. It goes with the clip that the anchor is attached to, and
    // every handle to that clip then expires.
    std::shared_ptr<Clip*> clip;
};

using Handle = std::weak_ptr<Clip*>;

// A clip gets one anchor, however often it is pushed, but each push makes a new userdata, so Lua's
// == does not find two handles to one clip equal. The handle is built before the metatable is set,
// so the collector never destroys one that does not exist yet.
int pushClip(lua_State* lua, Clip& clip) {
    const Anchor* anchor = clip.attached<Anchor>();
    if (!anchor) anchor = &clip.attach<Anchor>(clip);
    new (lua_newuserdatauv(lua, sizeof(Handle), 0)) Handle(anchor->clip);
    luaL_setmetatable(lua, clipType);
    return 1;
}

// Lua frees the memory of a userdata but knows nothing of C++ destructors, so the weak pointer is
// released here.
int collectClip(lua_State* lua) {
    std::destroy_at(static_cast<Handle*>(lua_touserdata(lua, 1)));
    return 0;
}

Clip& self(lua_State* lua) {
    const auto clip = static_cast<Handle*>(luaL_checkudata(lua, 1, clipType))->lock();
    luaL_argcheck(lua, clip != nullptr, 1, "the clip is gone");
    return **clip;
}

// Both bounds are allowed. NaN fails both comparisons and is refused, so the casts to int and
// float that follow get only values they can hold.
lua_Number numberWithin(lua_State* lua, int index, lua_Number least, lua_Number most) {
    const lua_Number number = luaL_checknumber(lua, index);
    luaL_argcheck(lua, number >= least && number <= most, index, "out of range");
    return number;
}

// An unknown name raises an error instead of giving nil. Scripts have no pcall, so that ends the
// level.
int find(lua_State* lua) {
    const char* name = luaL_checkstring(lua, 2);
    Clip* found = self(lua).find(name);
    return found ? pushClip(lua, *found) : luaL_error(lua, "there is no clip '%s'", name);
}

int frame(lua_State* lua) {
    lua_pushinteger(lua, self(lua).frame());
    return 1;
}

// Frames count from 1, and a fraction is cut off: 2.9 goes to frame 2.
int gotoFrame(lua_State* lua) {
    self(lua).gotoFrame(static_cast<int>(numberWithin(lua, 2, 1, farthest)));
    return 0;
}

int gotoLabel(lua_State* lua) {
    const char* label = luaL_checkstring(lua, 2);
    luaL_argcheck(lua, self(lua).symbol().labels.contains(label), 2, "there is no such label");
    self(lua).gotoLabel(label);
    return 0;
}

int visible(lua_State* lua) {
    lua_pushboolean(lua, static_cast<int>(self(lua).visible()));
    return 1;
}

// By Lua's rules only false and nil are false, so a missing argument hides the clip and 0 shows
// it.
int setVisible(lua_State* lua) {
    self(lua).setVisible(lua_toboolean(lua, 2) != 0);
    return 0;
}

int position(lua_State* lua) {
    const stage::Point place = self(lua).position();
    lua_pushnumber(lua, place.x);
    lua_pushnumber(lua, place.y);
    return 2;
}

int setPosition(lua_State* lua) {
    self(lua).setPosition({static_cast<float>(numberWithin(lua, 2, -farthest, farthest)),
                           static_cast<float>(numberWithin(lua, 3, -farthest, farthest))});
    return 0;
}

int setText(lua_State* lua) {
    // The view is made from a C string and ends at the first zero byte. The limit counts bytes, so
    // text beyond ASCII reaches it with fewer characters.
    const std::string_view text = luaL_checkstring(lua, 2);
    luaL_argcheck(lua, text.size() <= longestText, 2, "the text is too long");
    self(lua).setText(std::string(text));
    return 0;
}

template <stage::Tap tap>
int on(lua_State* lua) {
    self(lua).on(tap, Script::of(lua).callback(2));
    return 0;
}

// A delay of 0.4 rounds to 0 and is raised to 1 millisecond; 2.5 rounds to 3.
int after(lua_State* lua) {
    // Never none at all, or a delay that sets itself again would keep time from passing.
    const std::chrono::milliseconds delay{std::max(1L, std::lround(numberWithin(lua, 2, 0, longestDelay)))};
    self(lua).after(delay, Script::of(lua).callback(3));
    return 0;
}

void defineClips(lua_State* lua) {
    static constexpr std::array methods{
        luaL_Reg{"find", find},
        luaL_Reg{"frame", frame},
        luaL_Reg{"gotoFrame", gotoFrame},
        luaL_Reg{"gotoLabel", gotoLabel},
        luaL_Reg{"visible", visible},
        luaL_Reg{"setVisible", setVisible},
        luaL_Reg{"position", position},
        luaL_Reg{"setPosition", setPosition},
        luaL_Reg{"setText", setText},
        luaL_Reg{"onPress", on<stage::Tap::press>},
        luaL_Reg{"onClick", on<stage::Tap::click>},
        luaL_Reg{"after", after},
        luaL_Reg{},
    };
    luaL_newmetatable(lua, clipType);
    lua_pushcfunction(lua, collectClip);
    lua_setfield(lua, -2, "__gc");
    // The methods get a table of their own rather than the metatable itself, or a script could
    // reach __gc through a clip and destroy a handle twice.
    lua_newtable(lua);
    luaL_setfuncs(lua, methods.data(), 0);
    lua_setfield(lua, -2, "__index");
    lua_pop(lua, 1);
}

// The shell

using Order = shell::DownloadOrder;
using ShellCall = void (*)(const Order&, lua_State*);

/// A handler runs on to its end after it has left the level, but no longer reaches the shell.
template <ShellCall call>
int whilePlaying(lua_State* lua) {
    const Script& script = Script::of(lua);
    if (!script.scene().removed()) call(script.order(), lua);
    return 0;
}

void scoreFunc(const Order& order, lua_State* lua) {
    order.host.scoreFunc(static_cast<int>(lua_tointeger(lua, lua_upvalueindex(1))));
}

void incFunc(const Order& order, lua_State* /*lua*/) {
    order.host.incFunc();
}

void interAdFun(const Order& order, lua_State* /*lua*/) {
    order.host.interAdFun();
}

void showLevelScore(const Order& order, lua_State* /*lua*/) {
    order.showLevelScore();
}

void showScreen(const Order& order, lua_State* lua) {
    const char* label = luaL_checkstring(lua, 1);
    luaL_argcheck(lua, order.gameArea.stage().root().symbol().labels.contains(label), 1,
                  "there is no such screen");
    order.host.showScreen(label);
}

// The clip comes from the closure, not from the script. Called with a colon, the function gets its
// own table as argument 1, so the flag is argument 2.
void setShellClipVisible(const Order& /*order*/, lua_State* lua) {
    static_cast<Clip*>(lua_touserdata(lua, lua_upvalueindex(1)))->setVisible(lua_toboolean(lua, 2) != 0);
}

void pushShell(lua_State* lua, const Order& order) {
    static constexpr std::array functions{
        luaL_Reg{"incFunc", whilePlaying<incFunc>},
        luaL_Reg{"interAdFun", whilePlaying<interAdFun>},
        luaL_Reg{"showScreen", whilePlaying<showScreen>},
        luaL_Reg{"showLevelScore", whilePlaying<showLevelScore>},
        luaL_Reg{},
    };
    lua_newtable(lua);
    luaL_setfuncs(lua, functions.data(), 0);
    // Makes scoreFunc8 to scoreFunc12, one function with the level number bound as its upvalue,
    // which scoreFunc() reads back.
    for (int level = firstLevel; level <= lastLevel; ++level) {
        lua_pushinteger(lua, level);
        lua_pushcclosure(lua, whilePlaying<scoreFunc>, 1);
        lua_setfield(lua, -2, ("scoreFunc" + std::to_string(level)).c_str());
    }
    // Not handles like the level's own clips: those could move the button, or take its taps.
    for (Clip* clip : {&order.options, &order.ophide}) {
        lua_newtable(lua);
        lua_pushlightuserdata(lua, clip);
        lua_pushcclosure(lua, whilePlaying<setShellClipVisible>, 1);
        lua_setfield(lua, -2, "setVisible");
        lua_setfield(lua, -2, clip->name().c_str());
    }
}

}  // namespace

void play(const LevelPackage& level, const shell::DownloadOrder& order, FailureHandler onFailure) {
    order.setRunning(true);
    Clip& scene = order.gameArea.add(level.scene);
    // The Script has to be owned by a shared pointer before it runs, because callback() calls
    // shared_from_this(). This temporary one ends with the statement, so a script that registered
    // nothing is destroyed here, though its scene stays.
    std::make_shared<Script>(scene, order, std::move(onFailure))->run([&](lua_State* lua) {
        defineClips(lua);
        pushClip(lua, scene);
        lua_setglobal(lua, "level");
        pushShell(lua, order);
        lua_setglobal(lua, "shell");
        // Text only: Lua does not check compiled code, which can therefore do anything.
        if (luaL_loadbufferx(lua, level.script.data(), level.script.size(), "=level.lua", "t") != LUA_OK)
            lua_error(lua);
        lua_call(lua, 0, 0);
    });
}

}  // namespace pellix::download

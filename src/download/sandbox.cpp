#include "download/sandbox.hpp"

#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <lua.hpp>
#include <stdexcept>

namespace pellix::download {
namespace {

constexpr std::size_t mostMemory = std::size_t{8} << 20U;
constexpr int instructionsBetweenChecks = 100;
constexpr lua_Integer longestList = 100'000;

/// Processor time for each second of the game. A bound on each call alone would let a script stall the game
/// with many short ones.
constexpr std::chrono::milliseconds ration{250};
constexpr std::chrono::seconds rationPeriod{1};

/// The processor time of the calling thread, which runs the script. The process's would count the sound and
/// the fetches against it.
std::chrono::nanoseconds threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Pushes a table of those functions of a standard library.
void pushSelection(lua_State* lua, lua_CFunction open, std::initializer_list<const char*> names) {
    lua_pushcfunction(lua, open);
    lua_call(lua, 0, 1);
    lua_newtable(lua);
    for (const char* name : names) {
        lua_getfield(lua, -2, name);
        lua_setfield(lua, -2, name);
    }
    lua_remove(lua, -2);
}

/// A table with holes can claim any length, and moving that many entries up would never end.
int callOnShortList(lua_State* lua) {
    luaL_argcheck(lua, luaL_len(lua, 1) <= longestList, 1, "the list is too long");
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

/// Beside all that leads outside, this leaves out what could outrun the time check: `pcall` and coroutines
/// would catch its error, and it does not see into finalisers, pattern matching, `rep`, `move` or `sort`.
void openLibraries(lua_State* lua) {
    pushSelection(lua, luaopen_base,
                  {"assert", "error", "ipairs", "next", "pairs", "select", "tonumber", "tostring", "type"});
    lua_rawseti(lua, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);

    luaopen_math(lua);
    lua_setglobal(lua, "math");

    pushSelection(lua, luaopen_table, {"concat", "insert", "remove", "unpack"});
    for (const char* name : {"insert", "remove"}) {
        lua_getfield(lua, -1, name);
        lua_pushcclosure(lua, callOnShortList, 1);
        lua_setfield(lua, -2, name);
    }
    lua_setglobal(lua, "table");

    pushSelection(lua, luaopen_string, {"byte", "char", "format", "len", "lower", "reverse", "sub", "upper"});
    // Every string would otherwise still have the whole library as its methods.
    lua_pushliteral(lua, "");
    lua_getmetatable(lua, -1);
    lua_pushvalue(lua, -3);
    lua_setfield(lua, -2, "__index");
    lua_pop(lua, 2);
    lua_setglobal(lua, "string");
}

int runTask(lua_State* lua) {
    (*static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(lua, 1)))(lua);
    return 0;
}

}  // namespace

Sandbox::Sandbox() : state_(lua_newstate(allocate, this)) {
    if (!state_) throw std::bad_alloc();
    openLibraries(state_);
    lua_sethook(state_, watchTime, LUA_MASKCOUNT, instructionsBetweenChecks);
}

Sandbox::~Sandbox() {
    lua_close(state_);
}

void Sandbox::run(stage::Duration now, const std::function<void(lua_State*)>& task) {
    if (now - rationStart_ >= rationPeriod) {
        rationStart_ = now;
        rationUsed_ = {};
    }
    const auto start = threadTime();
    deadline_ = start + ration - rationUsed_;
    lua_settop(state_, 0);
    lua_pushcfunction(state_, runTask);
    lua_pushlightuserdata(state_, const_cast<std::function<void(lua_State*)>*>(&task));
    const int status = lua_pcall(state_, 1, 0, 0);
    rationUsed_ += threadTime() - start;
    if (status != LUA_OK) {
        throw std::runtime_error(lua_type(state_, -1) == LUA_TSTRING ? lua_tostring(state_, -1)
                                                                     : "the script failed");
    }
}

void* Sandbox::allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
    std::size_t& memory = static_cast<Sandbox*>(self)->memory_;
    // For a new block, the old size is really the kind of object.
    const std::size_t others = memory - (block ? oldSize : 0);
    if (newSize == 0) {
        std::free(block);
        memory = others;
        return nullptr;
    }
    void* moved = newSize <= mostMemory - others ? std::realloc(block, newSize) : nullptr;
    if (moved) memory = others + newSize;
    return moved;
}

void Sandbox::watchTime(lua_State* lua, lua_Debug* /*where*/) {
    void* self = nullptr;
    lua_getallocf(lua, &self);
    if (threadTime() > static_cast<Sandbox*>(self)->deadline_) luaL_error(lua, "the script ran too long");
}

}  // namespace pellix::download

/*
 * Runs level scripts, most of them unruly, in the whole game, and checks what each can reach and
 * how it ends. A script is sealed into a package, served by the fixture's own server, downloaded
 * and started; the test then lets game time pass and reads the log, the screen and the data
 * folder. The log is the redirected standard error, emptied at each start, so its lines are
 * counted for one script at a time.
 */
#include "package_play.hpp"

namespace kelvarn {
namespace {

class PackageScript : public PackagePlay {
protected:
    // The package must be on the server before level 9 is chosen, since choosing it goes as far as
    // the start of the download; "await" then lets the download in.
    void start(const std::string& script) {
        serveScript(script);
        chooseLevel9();
        play({"await"});
    }
};

TEST_F(PackageScript, AHostileOneIsStoppedAndThePlayerCanLeave) {
    // Goes in front of every case. It hides the options button, which the player needs to leave,
    // sets a timer for 2000 ms, and gives the cases `wall` and megabytes(), a string doubled 22
    // times to 4,194,304 bytes.
    const std::string barTheWayOut = R"(local wall = stage:add("art.svg", "wall")
        root.ophide:setVisible(true)
        root.options:setVisible(false)
        stage:after(2000, root.incFunc)
        local function megabytes() local s = "x" for i = 1, 22 do s = s .. s end return s end
    )";
    // Lua may take as a list's length any n that is present while n + 1 is missing. Sixty keys, 1,
    // 2, 4 and so on to 2^59, can thus pass for a list of 2^59 entries, which an insert at 1 would
    // have to shift one by one.
    std::string farKeys;
    for (int bit = 0; bit < 60; ++bit)
        farKeys += "[1 << " + std::to_string(bit) + "] = 0, ";

    // Each script is paired with a piece of the line it must leave in the log. In the first, the
    // line break and the escape character have to come out as question marks, or the message would
    // not stay on one line.
    const std::pair<std::string, std::string> cases[] = {
        {"error('one\\ntwo\\27[2J')", "one?two?[2J"},
        {"error({})", "without a message"},
        {"wall:on('press', function() wall:at('nothing') end)", "holds no nothing"},
        {"while true do end", "too much work"},
        {"wall:tween({ x = 5 }, 100, function() while true do end end)", "too much work"},
        {"local function f() return f() end f()", "too much work"},
        {"for i = 1, 100 do stage:every(0, function() for j = 1, 500000 do end end) end", "in one second"},
        {"local s = megabytes() while true do local t = s .. 'y' end", "too much work"},
        {"local t = {} local s = megabytes() for i = 1, 1e4 do t[i] = s end table.sort(t)", "too much work"},
        {"local s = 'x' while true do s = s .. s end", "not enough memory"},
        {"table.insert({ " + farKeys + "}, 1, 0)", "the list is too long"},
        {"for i = 1, 24 do stage:add('art.svg', 'sheet') end while true do stage:add() end",
         "too many clips"},
        {"for i = 1, 100 do stage:add('art.svg', 'sheet') end", "too many clips"},
        {"local clip = stage while true do clip = clip:add() end", "nested too deeply"},
        {"while true do wall:gotoAndStop(2) wall:gotoAndStop(1) end", "too much work"},
        {"local function f() stage:after(0, f) stage:after(0, f) end f()", "too many timers"},
        {"for i = 1, 1000 do stage:add():tween({ x = 1 }, 1000) end", "too many timers"},
        {"while true do root.interAdFun() end", "too much work"},
        {"wall:remove() stage:after(50, function() wall:setAlpha(1) end)", "has left the stage"},
        {"wall:gotoAndStop(2) local lamp = wall:at('lamp') wall:gotoAndStop(1) lamp:frame()", "has left"},
        {"stage:remove() error('gone')", "gone"},
        {"wall.remove(root)", "clip expected"},
        {"wall:setPosition(0 / 0, 0)", "out of range"},
        {"wall:tween({ scale = math.huge }, 100)", "out of range"},
        {"wall:gotoAndStop(1 << 40)", "out of range"},
        {"wall:setText(megabytes())", "too long"},
        {"stage:add('../shell/main.svg')", "the package has no"},
        {"root.showScreen('scorepage')", "can only show"},
    };
    for (const auto& [script, reason] : cases) {
        SCOPED_TRACE(script);
        start(barTheWayOut + script);
        // The touch lands on the wall, which fills the stage, and so fires the case that waits for
        // a press. The 3000 ms outlast the 2000 ms timer set in front of every case.
        play({"touch 500 300", "wait 3000"});
        expectOneLine(reason);
        EXPECT_THAT(log.str(), testing::HasSubstr("level 9 is stopped"));
        EXPECT_FALSE(exists(dataDir)) << "its timers have ended";
        leaveThroughOptions();
    }
}

TEST_F(PackageScript, SeesOnlyTheDocumentedLibrary) {
    // The script reports through its own error message. The names are sorted because pairs() has
    // no fixed order, the level 0 keeps Lua from adding a position, and ("").rep looks for a
    // function through a string value, past the library table.
    start(R"(local function names(library)
                 local list = {}
                 for name in pairs(library) do table.insert(list, name) end
                 table.sort(list)
                 return table.concat(list, " ")
             end
             error(names(_ENV) .. "; " .. names(string) .. "; " .. names(table) .. "; " .. tostring(("").rep), 0))");
    expectOneLine(
        ": assert error ipairs math next pairs root select stage string table tonumber tostring type; "
        "byte char format len lower reverse sub upper; concat insert pack remove sort unpack; nil\n");
}

TEST_F(PackageScript, GetsBackWhatItsEndedClipsAndTimersHeld) {
    // Each round makes a string of 65,536 bytes that a press handler holds, so 400 rounds would
    // pile up 26 MB if removed clips kept their handlers. The callbacks given as `error` are
    // tripwires: one that ran would end the script before "done". Each tween is replaced after 100
    // ms, long before its 1000 ms are up.
    start(R"(local rounds = 0
             local function round()
                 local sheet, ballast = stage:add("art.svg", "sheet"), "x"
                 for i = 1, 16 do ballast = ballast .. ballast end
                 sheet:on("press", function() return ballast end)
                 sheet:every(1000, error)
                 stage:cancel(stage:after(0, error))
                 stage:tween({ x = rounds }, 1000, error)
                 sheet:remove()
                 rounds = rounds + 1
                 if rounds < 400 then stage:after(100, round) else error("done") end
             end
             round())");
    play({"wait 60000"});
    expectOneLine("done");
}

TEST_F(PackageScript, CannotHoldOrCancelTheClock) {
    start("local function again() stage:after(0, again) end again() for id = 1, 5000 do stage:cancel(id) end "
          "again()");
    play({"wait 3000"});
    // Index 8 is level 9. A timer of 0 ms that sets itself again must not hold up game time, and
    // cancelling the numbers 1 to 5000 must not hit the game's own clock.
    EXPECT_EQ(state("seconds")[8], 3);
    EXPECT_EQ(log.str(), "");
}

TEST_F(PackageScript, EndsWithThePlayScreen) {
    start("stage:add('art.svg', 'wall') stage:after(2000, root.incFunc)");
    leaveThroughOptions();
    play({"wait 3000"});
    EXPECT_FALSE(exists(dataDir));

    // Here the script itself leaves the play screen and then goes on to its next statement, which
    // is where it must be stopped.
    start("root.showScreen('escapepage') root.options:setVisible(false)");
    EXPECT_EQ(state("screen"), "escapepage");
    expectOneLine("the level is over");
}

} // namespace
} // namespace kelvarn

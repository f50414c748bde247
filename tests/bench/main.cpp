// kelvarn-bench: how long the game takes from a touch to the finished picture, and how much memory it keeps.
// docs/performance.md explains the figures. With level numbers as arguments it measures only those rooms.

#include "one_pass.hpp"
#include "support/play.hpp"
#include "timings.hpp"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <set>

namespace kelvarn {
namespace {

// The extra microsecond keeps a step from falling short of a whole frame should the division round
// down.
constexpr Duration frameTime = Duration(1s) / framesPerSecond + 1us;

// The second number in statm counts resident pages, so it is multiplied by the page size: 25000
// pages of 4096 bytes give 102.4. If the file cannot be read, the result is 0.
double residentMegabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Searches the whole tree below the node, whether or not its parts are visible, and stops at the
// first motion.
bool anythingMoves(const Node& node) {
    return node.motion() ||
           std::ranges::any_of(node.children(), [](const auto& child) { return anythingMoves(*child); });
}

// Holds one game, a painter of fixed size and the lists that the measurements go to. tour() times
// entering a room and looking around, playThrough() times touches and frames, and print() reports
// what has been gathered until then.
class Bench {
public:
    Bench(int width, int height) : painter_(width, height) {}

    /// Enters a room, and goes into each of its views twice: all of them once, and then all again.
    void tour(int level, bool withYardstick) {
        const std::string name = "room " + std::to_string(level) + " ";
        play_.showLevel(level);
        paint();
        // The level was shown and painted beforehand, untimed, so this covers just the tap and the
        // painting after it.
        const double entry = timed([&] { play_("tap levl" + std::to_string(level)); });
        addNewView(entry, name + "entered", withYardstick);

        Room& room = *play_.room();
        // The view shown on entry counts as seen, because its time has just been added as a fresh
        // one.
        std::set<std::string> shown{room.status().view};
        // Times one touch, then lets all motion run out so that the next touch starts from rest.
        // The place is read after the touch and so names where it led. insert() tells whether that
        // place is new, which decides between the fresh and the seen list.
        const auto go = [&](const Callback& touch, const std::string& zoom) {
            const double time = timed(touch);
            const std::string place = room.status().view + zoom;
            settle(name + place);
            if (shown.insert(place).second)
                addNewView(time, name + place, withYardstick);
            else
                seen_.add(time, name + place);
        };
        const std::string& back = room.table().variant.back;
        for (int round = 0; round < 2; ++round) {
            for (const View& view : room.table().views)
                if (view.label != room.status().view)
                    go([&] { room.showView(view.label); }, {});
            // A room without views is looked into through its hotspots.
            for (int number = 1; room.status().view.empty() && room.find("hit" + std::to_string(number));
                 ++number) {
                // Hotspots are numbered from 1 without gaps, as the loop ends at the first name
                // not found. While the view's label is empty, the hotspot's name is what tells
                // places apart, and the way back leads to the empty place, which is already in the
                // set.
                const std::string hotspot = "hit" + std::to_string(number);
                go([&] { play_("tap " + hotspot); }, hotspot);
                go([&] { play_("tap " + back); }, {});
            }
        }
        // The walkthrough that follows solves the shuffles of a fresh game.
        room.random() = Random(DriverOptions{}.seed);
        leave();
    }

    /// Plays a room through, painting every frame.
    void playThrough(int level) {
        play_.startLevel(level);
        paint();
        std::string touched;
        for (const std::string& command : walkthrough(level)) {
            // A wait is painted frame by frame, and its frames are listed under the touch before
            // it. For "wait 1500", substr(5) leaves "1500".
            if (command.starts_with("wait ")) {
                wait(std::chrono::milliseconds(std::stoi(command.substr(5))), touched);
                continue;
            }
            touched = "room " + std::to_string(level) + " " + command;
            // A touch on a widget goes to the puzzle list, and another one to the list of starts
            // if something moves afterwards; the rest are run but not listed. The room is tested
            // first because the command may have left it, and isOnWidget() reads from it.
            const double time = timed([&] { play_(command); });
            if (play_.room() && isOnWidget(command))
                turns_.add(time, touched);
            else if (anythingMoves(play_.stage().root()))
                starts_.add(time, touched);
        }
    }

    // Records no time: measureMemory() uses it to go in and out of rooms.
    void visit(int level) {
        play_.startLevel(level);
        paint();
        leave();
    }

    void print() {
        std::printf("\n%d by %d, milliseconds\n", painter_.width(), painter_.height());
        Timings::printHeading();
        for (Timings* timings : {&fresh_, &yardstick_, &ratio_, &seen_, &turns_, &starts_, &frames_})
            timings->print();
    }

private:
    bool isOnWidget(const std::string& command) {
        // Any "move" counts as a touch on a widget. A tap counts if its target begins with a
        // widget's name and a dot; without the dot, a name that merely begins with another
        // widget's name would match too.
        return command.starts_with("move ") ||
               std::ranges::any_of(play_.room()->table().widgets, [&](const Widget& widget) {
                   return command.starts_with("tap " + widget.name + ".");
               });
    }

    // The view just timed must still be showing, since the yardstick paints the current scene. A
    // ratio of 2 means that the game took twice as long as the single pass.
    void addNewView(double time, const std::string& name, bool withYardstick) {
        fresh_.add(time, name);
        if (!withYardstick)
            return;
        const double onePass = timeOnePass(play_.room()->scene(), painter_.width(), painter_.height());
        yardstick_.add(onePass, name);
        ratio_.add(time / onePass, name);
    }

    void paint() { painter_.paint(play_.stage()); }

    double timed(const Callback& touch) {
        return millisecondsOf([&] {
            touch();
            paint();
        });
    }

    void wait(Duration span, const std::string& name) {
        // The last step is cut to what is left, so the stage advances by exactly the span.
        for (; span > 0ms; span -= frameTime) {
            // Looked up before the step, because the step may end the motion and its frame still
            // belongs to it.
            const bool moving = anythingMoves(play_.stage().root());
            const double time = timed([&] { play_.stage().advance(std::min(span, frameTime)); });
            if (moving && play_.room())
                frames_.add(time, name);
        }
    }

    // Returns only when nothing moves, so it must be called where every motion comes to an end.
    void settle(const std::string& name) {
        while (anythingMoves(play_.stage().root()))
            wait(frameTime, name);
    }

    void leave() {
        // The wait gives the options half a second of game time before the next tap.
        play_.run({"tap options", "wait 500"});
        paint();
        play_("tap levelSelectBtn");
        paint();
    }

    Play play_;
    Painter painter_;
    Timings fresh_{"a view not seen before"};
    Timings yardstick_{"  librsvg in one pass"};
    Timings ratio_{"  the one over the other"};
    Timings seen_{"a view seen before"};
    Timings turns_{"a touch on a puzzle"};
    Timings starts_{"the touch that starts a slide/zoom"};
    Timings frames_{"a frame of a slide or zoom"};
};

// Before all else, since the yardstick's documents would count too.
void measureMemory(const std::vector<int>& levels) {
    constexpr std::size_t furtherVisits = 100;
    Bench bench(1280, 720);
    for (const int level : levels) {
        bench.tour(level, false);
        bench.playThrough(level);
    }
    std::printf("resident at 1280 by 720: %.0f MB after all rooms", residentMegabytes());
    for (std::size_t visit = 1; visit <= furtherVisits; ++visit) {
        // The remainder goes round the list: with 3 levels, visits 1 to 4 take the indices 1, 2, 0
        // and 1. The list must not be empty, which main() sees to.
        bench.visit(levels[visit % levels.size()]);
        // Reports after 50 and after 100 visits, so memory that keeps growing shows as a rise
        // between the figures.
        if (visit % (furtherVisits / 2) == 0)
            std::printf(", %.0f MB after %zu more visits", residentMegabytes(), visit);
    }
    std::printf("\n");
}

void measureTimes(const std::vector<int>& levels, int width, int height) {
    // A bench for each size keeps the times of different sizes out of each other's lists.
    Bench bench(width, height);
    for (const int level : levels) {
        bench.tour(level, true);
        bench.playThrough(level);
    }
    bench.print();
}

} // namespace
} // namespace kelvarn

int main(int argc, char** argv) {
    try {
        std::vector<int> levels;
        // Skips the program's name. An argument that does not begin with a number makes stoi
        // throw, which ends in the handler below with a failing status.
        for (const char* argument : std::span(argv + 1, argv + argc))
            levels.push_back(std::stoi(argument));
        if (levels.empty())
            levels = kelvarn::roomLevels();
        kelvarn::measureMemory(levels);
        kelvarn::measureTimes(levels, 1280, 720);
        kelvarn::measureTimes(levels, 1920, 1080);
    } catch (const std::exception& error) {
        std::cerr << "kelvarn-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

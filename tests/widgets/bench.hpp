// One widget alone in a bare room, laid over the running game, with plain boxes for its pieces.
#pragma once

#include "platform/files/folders.hpp"
#include "support/solver.hpp"

#include <sstream>

namespace kelvarn {

// Starts a real level for its stage, hides that level's room and puts a new one beside it. The
// drawing of the new room is made up on demand from the parts that the widget mentions. The widget
// has to be of a family that `lockOf` knows, since its lock is read without a null check.
class Bench {
public:
    /// `views` are those that the widget's exit may lead to.
    explicit Bench(Widget widget, const std::vector<View>& views = {}, std::uint32_t seed = 1)
        : library_([this](const std::string& path) { return read(path); }), random_(seed) {
        widget.views = {"bench"};
        // The table has to be complete before the room is built, as `grid` reads the widget from
        // it. "done" is there as an exit for locks that lead to it.
        table_ = {.level = 2, .views = {{"bench"}, {"done"}}, .widgets = {std::move(widget)}};
        for (const View& view : views)
            table_.views.push_back({view.label});
        play_.startLevel(2);
        Room& real = *play_.room();
        real.setVisible(false);
        room_ = &real.parent()->add(
            std::make_unique<Room>(LevelServices{real.root(), library_, random_}, table_));
    }

    Room& room() const { return *room_; }
    const Widget& widget() const { return table_.widgets.front(); }
    Node& piece(const std::string& name) const { return room_->at(name); }
    bool solved() const { return room_->flags().has(lockOf(widget())->solved); }
    int adverts() { return play_.adverts(); }

    void run(const Script& script) { play_.run(script); }
    void wait(Duration span) { play_.stage().advance(span); }
    /// Shows a fresh widget, and waits until it is armed.
    void visit() {
        room_->showView("bench");
        wait(lockOf(widget())->startDelay);
    }
    /// Taps each of the blank-separated pieces.
    void press(const std::string& pieces) {
        std::istringstream names(pieces);
        for (std::string name; names >> name;)
            play_("tap " + widget().name + "." + name);
    }
    // The solution is worked out from the pieces as they show now, before its first command runs.
    void solve() { run(solution(widget(), piece(widget().name))); }
    std::vector<int> framesOf(const std::string& prefix, int count) const {
        std::vector<int> shown;
        for (const int number : frames(1, count))
            shown.push_back(piece(prefix + std::to_string(number)).frame());
        return shown;
    }

private:
    static std::string box(const std::string& name, int frames, const std::string& place, int side) {
        return "<g data-name='" + name + "' transform='" + place + "'><g data-frame='" +
               std::to_string(frames) + "'/><rect data-hit='' x='" + std::to_string(-side / 2) + "' y='" +
               std::to_string(-side / 2) + "' width='" + std::to_string(side) + "' height='" +
               std::to_string(side) + "'/></g>";
    }

    static std::string onRing(const std::string& name, int degrees, int side) {
        // Turns, moves out by 240 and turns back, so that the box sits on the circle but stays
        // upright. At 90 degrees it lies straight below the centre, as y grows downwards.
        return box(name, 1,
                   "rotate(" + std::to_string(degrees) + ") translate(240) rotate(" +
                       std::to_string(-degrees) + ")",
                   side);
    }

    static std::string needleFace() {
        std::string face = box("lite", 2, "", 10);
        int degrees = 140;
        // Ten marks, 36 degrees apart, fill the circle. The exchange hands out the old angle and
        // steps on: `r1` is at 140, `r4` at 140 - 3 * 36 = 32.
        for (const char* mark : {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "a3", "a2", "a1"})
            face += onRing(mark, std::exchange(degrees, degrees - 36), 30);
        // The grips are children of the needle, so they turn with it, while the marks stay where
        // they are. The last line closes both groups.
        face += "<g data-name='bigneedle'>";
        int number = 0;
        for (const int rest : {160, 340, 10, 90, 120}) {
            const std::string suffix = std::to_string(++number);
            face += onRing("sev" + suffix, rest, 70) + onRing("hit" + suffix, rest, 30);
        }
        return "<g transform='translate(570 330)' data-name='clockpuzz'>" + face + "</g></g>";
    }

    std::string grid() const {
        std::map<std::string, int> frameCounts;
        // A part gets as many frames as the highest one mentioned for it.
        for (const Mention& mention : widget().mentions)
            if (mention.kind == Mention::Kind::part && !mention.path.empty())
                frameCounts[mention.path] = std::max(frameCounts[mention.path], mention.frame);
        if (frameCounts.contains("bigneedle"))
            return needleFace();
        std::string pieces;
        int place = 0;
        // Eight boxes to a row, in the order of their names, so `s10` comes before `s2`. The tenth
        // box has place 9 and lands at (300, 200). With a side of 80 and steps of 100, no two
        // boxes overlap.
        for (const auto& [name, count] : frameCounts) {
            pieces += box(name, count,
                          "translate(" + std::to_string(200 + place % 8 * 100) + " " +
                              std::to_string(100 + place / 8 * 100) + ")",
                          80);
            ++place;
        }
        return "<g data-name='" + widget().name + "'>" + pieces + "</g>";
    }

    std::string read(const std::string& path) const {
        // Shared files come from the real asset folder; the rest are made up here, and empty
        // unless they are the set.
        if (path.starts_with("common/"))
            return SvgLibrary::folder(assetFolder())(path);
        return "<svg>" + (path.ends_with("set.svg") ? grid() : "") + "</svg>";
    }

    // Members are destroyed from the last to the first, so `play_` goes before the library, the
    // random numbers and the table that the room was built with.
    SvgLibrary library_;
    Random random_;
    RoomTable table_{};
    Play play_;
    Room* room_ = nullptr;
};

} // namespace kelvarn

// The real shell and its drawings, with a store in memory, rooms that only start their clock, and packages
// that arrive when the test says so.
#pragma once

#include "drive/stand_ins.hpp"
#include "platform/files/folders.hpp"
#include "platform/paint/svg_library.hpp"
#include "shell/main.hpp"
#include "shell/screens.hpp"
#include "stage/stage.hpp"
#include "stage/touch_map.hpp"

#include <gmock/gmock.h>

#include <variant>

namespace kelvarn {

// `set` changes only `values`, and `flush` copies them to `flushed`. Tests read `flushed` to see
// what would outlive the run, so a change without a flush does not show there.
struct MemoryStore : Store {
    using Values = std::map<std::string, std::variant<std::int64_t, std::string>>;

    std::optional<std::int64_t> number(const std::string& key) const override {
        return get<std::int64_t>(key);
    }
    std::optional<std::string> text(const std::string& key) const override { return get<std::string>(key); }
    void set(const std::string& key, std::int64_t value) override { values[key] = value; }
    void set(const std::string& key, const std::string& value) override { values[key] = value; }
    void flush() override { flushed = values; }

    // A value of the other type counts as absent: with "7" stored as text, `number` gives nothing.
    template <class Value>
    std::optional<Value> get(const std::string& key) const {
        const auto found = values.find(key);
        const Value* value = found == values.end() ? nullptr : std::get_if<Value>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    Values values;
    Values flushed;
};

// Starts the clock for whatever level the root names when the room joins the stage, so the root
// must have set its level before adding the room.
class FakeRoom : public Level {
public:
    FakeRoom(std::string name, Root& root) : Level(std::move(name)), root_(root) {}
    RoomStatus status() const override { return {}; }

private:
    void addedToStage() override { root_.startClock(root_.lev()); }

    Root& root_;
};

// The shell owns the `Pending` and with it the callback, while this loader keeps only a weak
// reference. Dropping the `Pending` is therefore what cancels a download, and `deliver` notices
// it.
struct FakePackages : PackageLoader {
    using Loaded = std::function<void(std::unique_ptr<Node>)>;
    struct Download : Pending {
        std::shared_ptr<Loaded> loaded;
    };

    std::unique_ptr<Pending> load(int level, Root&, Loaded loaded) override {
        auto download = std::make_unique<Download>();
        downloads[level] = download->loaded = std::make_shared<Loaded>(std::move(loaded));
        return download;
    }

    /// False if nobody waits for that package.
    bool deliver(int level) {
        // Held for the length of the call, so that the callback survives even if it makes the
        // shell drop its `Pending`. A level that was never asked for has an empty entry and gives
        // false.
        const std::shared_ptr<Loaded> loaded = downloads[level].lock();
        if (loaded)
            (*loaded)(std::make_unique<Node>("ldr"));
        return loaded != nullptr;
    }

    std::map<int, std::weak_ptr<Loaded>> downloads;
};

// A test fills `settings` if it needs any, calls `start`, and then drives the shell through taps
// and waits. Starting again within a test gives a new run.
class Shell : public testing::Test {
protected:
    Shell() {
        for (int level = 1; level <= roomCount; ++level) {
            const std::string name = "level" + std::to_string(level);
            // The name is captured by value, because the factory is called long after this loop
            // has ended.
            rooms[name] = [name](const LevelServices& with) {
                return std::make_unique<FakeRoom>(name, with.root);
            };
        }
    }

    /// A new run on `stored`, standing on the loader screen.
    void launch(MemoryStore::Values stored = {}) {
        // Comes first, so the former `Main` is gone before the device and the store are changed
        // under it. `flushed` is left alone and still shows what earlier runs wrote.
        stage.emplace();
        device = {};
        store.values = std::move(stored);
        main = &stage->root().add(std::make_unique<Main>(Devices{device, store, device, device, device},
                                                         settings,
                                                         LevelSources{library, randoms, rooms, packages}));
    }

    /// The same, on the title screen.
    void start(MemoryStore::Values stored = {}) {
        launch(std::move(stored));
        wait(3s);
    }

    void wait(Duration span) { stage->advance(span); }
    Node& at(std::string_view path) const { return main->at(path); }
    // Gives a point where a touch would reach this node itself, or nothing if it is hidden or
    // covered. The map is built for each call, because the screen may have changed.
    std::optional<Point> pointOn(std::string_view path) const {
        return TouchMap(stage->root()).pointOn(at(path));
    }

    void touch(Point point) {
        stage->pointerDown(point);
        stage->pointerUp(point);
        // Runs what is due at once, without moving the clock.
        wait(0ms);
    }

    void tap(std::string_view path) {
        const std::optional<Point> point = pointOn(path);
        // A button out of reach ends the test here, instead of letting it go on from the wrong
        // screen.
        if (!point)
            throw std::runtime_error("no touch can reach " + std::string(path));
        touch(*point);
    }

    /// Taps a button that sets something sliding, and lets it come to rest.
    void slide(std::string_view path) {
        tap(path);
        wait(1s);
    }

    /// From the title, level-select or level-done screen.
    void play(int level) {
        if (main->label() != screen::levelSelect)
            tap(main->label() == screen::title ? "play_btn" : "nextbtnn");
        // Goes back to the first page and counts from there, because the screen opens on the page
        // last used. With two levels to a page, level 9 takes (9 - 1) / 2 = 4 slides.
        while (at("nextlevel").visible())
            slide("nextlevel");
        for (int page = 0; page < (level - 1) / 2; ++page)
            slide("prevlevel");
        tap("levl" + std::to_string(level));
    }

    /// Ends the level as a room does.
    void finish(std::string_view label = screen::levelDone) {
        // The score is taken first, while the root still names this level.
        main->scoreFunc(main->lev());
        main->incFunc();
        main->showScreen(label);
        wait(0ms);
    }

    void leaveBy(std::string_view button) {
        slide("options");
        tap(button);
    }

    // Indexed by the level's own number, with no shift by one.
    int seconds(int level) const { return main->progress().timeCount[level]; }

    SvgLibrary library{SvgLibrary::folder(assetFolder())};
    /// Held, so that a new run need not read it again.
    DrawingRef drawing = library.drawing("shell/main.svg");
    std::vector<Random> randoms{roomCount, Random(1)};
    RoomRegistry rooms;
    FakePackages packages;
    ShellSettings settings;
    MemoryStore store;
    StandIns device;
    std::optional<Stage> stage;
    Main* main = nullptr;
};

} // namespace kelvarn

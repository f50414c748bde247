// The one room framework: it plays a RoomTable with the drawings in the room's folder.
#pragma once

#include "rooms/framework/blockers.hpp"
#include "rooms/framework/inventory.hpp"
#include "root/level.hpp"

namespace kelvarn {

class Room : public Level {
public:
    static std::string objectName(int item) { return numbered("object", item); }

    /// `table` must outlive the room.
    Room(const LevelServices& services, const RoomTable& table);

    RoomStatus status() const override;

    const RoomTable& table() const { return table_; }
    Root& root() const { return services_.root; }
    Random& random() const { return services_.random; }
    Flags& flags() { return flags_; }
    Inventory& inventory() { return inventory_; }
    Blockers& blockers() { return blockers_; }
    Node& backButton() const { return backButton_; }
    /// The set, as the view shows it. It is made anew on every showing.
    Node& scene() const { return *scene_; }
    /// What `path` stands for in a script of `self`; see steps.hpp.
    std::vector<Node*> lookUp(const Node& self, std::string_view path) const;

    void showView(const std::string& label);
    bool showsOneOf(const Views& views) const;
    /// Whether the view that is shown has a parent to go back to.
    bool hasWayBack() const;

    /// Picks up a scene object.
    void addfun(int item);
    /// Picks up a piece of the counted item.
    void addfun1(const std::string& piece);
    void spendPiece();
    /// Tries the selected item on a use target.
    void hitfunction(const std::string& target);
    void freefun(int number);
    /// Hands over to the shell, which ends the room.
    void tweeningFunc();

protected:
    void addedToStage() override;

private:
    Node& addPart(Node& parent, std::string_view drawnAs, std::string name);
    void addPanels();
    void bringToLife(Node& node);
    bool isPicked(const Node& node) const;
    void hidePicked(const std::string& name);
    void showCount();

    void startGame();
    void hitfun(int number);
    void backfun();
    void selectfn(int item);
    void select(int item);
    int itemInHand() const;
    void openPanel(int number);
    void closefunc(int number);
    void slide(int number, Point to);
    bool isDue(const DiscardOnce& once);

    LevelServices services_;
    const RoomTable& table_;
    DrawingRef common_;
    DrawingRef set_;

    // From the bottom to the top. All but the bar and `stop_mc` are seen through the window.
    Node& window_;
    Node& views_;
    Node& sceneHolder_;
    Node& backButton_;
    Node& panelStop_;
    Node& shade_;
    Node& panels_;
    Inventory inventory_;
    Blockers blockers_;
    Node* scene_ = nullptr;

    Flags flags_;
    std::vector<std::string> backArray_;
    /// The number of the open panel; 0 for none.
    int panelvar1_ = 0;
    /// How many pieces of the counted item are held.
    int ggcout_ = 0;
    /// Whether the main view has been shown, and the clock started.
    bool gameStart_ = false;
};

} // namespace kelvarn

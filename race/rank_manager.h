#pragma once
// RankManager: the rank board — a column of rows, each the position number, " . " and a
// racer's name: first the racers who crossed the finish, in the order they crossed, then those
// still riding by straight-line distance to the finish (closest first); the player's own row
// highlighted. Each row text's parent carries the row background; the parent's second
// child carries the row's icon, and a third child, when there is one, is a "YOU" tag shown on
// the player's row only.
//
// Racers are kept as distinct entries even when two share a name (a shared name must not drop
// a row), and each row shows the icon of the racer it lists. A name too long for its row is
// drawn smaller, and on the player's row it stops short of the "YOU" tag.
//
// Under the board, the distance list: one panel whose rows hold the racers' distance texts in
// the board's order, each after the icon of the racer it lists, the player's in gold.
#include <engine/component.h>
#include <engine/ui_image.h>
#include <engine/world.h>

#include <map>
#include <string>
#include <vector>

#include "race/player.h"

namespace eng {
class Text;
}

class BikerDetails;

class RankManager : public eng::Component {
 public:
  /// The live rank board, set when it is created.
  static inline eng::InstanceSlot<RankManager> instance;

  /// A row's text runs from this far in from the row's left edge (past the icon) to this far
  /// in from its right edge, or on the player's row to this far before the "YOU" tag.
  static constexpr float kNameLeft = 50, kNameRight = 10, kTagGap = 8;
  static constexpr float kMinNameSize = 12;  ///< a long name shrinks down to this size

  eng::Sprite PlayerSprite;  ///< row background of the player's row
  eng::Sprite AISprite;      ///< row background of every other row
  /// The rows of the board, top row first (at least one per racer).
  std::vector<eng::Text*> txtRanks;
  /// The ranking entries, in the order they first entered: one per racer record (entries
  /// without a record are known by their name).
  std::vector<Player> players;
  std::map<std::string, Player> sortedPlayers;  ///< not used

  /// Writes the initial board: row i shows racer i of the race's list.
  void InsertNamesInTextField();
  /// Enters (or updates) one entry and rewrites the board in ranking order.
  void SetRank(const Player& player);
  /// Sets every listed row's icon to the icon of the racer that row lists.
  void ApplyRowIcons();
  /// The row listing `racer` gets the player background, black text and its "YOU" tag;
  /// every other row (rows beyond the racers too) the other background, white text, no tag.
  void HighlightRowOf(const BikerDetails* racer);

  /// The distance list's panel, the parent of the distance texts (nullptr: they stay where
  /// the scene put them; hidden while no text is written), its row icons (top row first) and
  /// its row spacing, canvas units.
  eng::GameObject* distancePanel = nullptr;
  std::vector<eng::Image*> distanceIcons;
  float distanceRowPitch = 24;
  float distancePadding = 5;  ///< above the first row and below the last
  /// The board's row pitch: the list is built under the board's last row and moves up by
  /// this much for every row the race leaves empty, so it always sits right under the board.
  float boardRowPitch = 0;
  /// Puts each listed racer's distance text on the list's row of the same rank, `player`'s
  /// in gold and the others in white, and fits the panel to the rows that have a text.
  void LayOutDistanceList(const BikerDetails* player);

  /// "3 . Name".
  static std::string row_text(size_t row, const std::string& name);
  /// The racer row `row` lists now (nullptr for a row beyond the entries).
  const BikerDetails* racer_in_row(size_t row) const;

  void on_create() override;
  void on_start() override;

 private:
  void write_row(size_t row, const std::string& name, const BikerDetails* racer);
  std::vector<const BikerDetails*> row_racers_;
};

#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace engine {

class CanvasLayer;
class Popup;
class VBoxContainer;

// A button showing one of its items; a press opens the list of items below it (above it
// near the screen's bottom), drawn over everything and closed by an outside press.
class OptionButton : public Button {
 public:
  OptionButton();
  std::string get_class() const override { return "OptionButton"; }

  void add_item(std::string text);
  void clear();
  int get_item_count() const { return static_cast<int>(items_.size()); }
  const std::string& get_item_text(int index) const;
  // Shows an item without a signal; -1 shows none.
  void select(int index);
  int get_selected() const { return selected_; }
  bool is_list_open() const;

  // An item chosen from the list, by its index.
  Signal<int> item_selected;

  static constexpr int kListLayer = 100;

 protected:
  Vector2 _get_minimum_size() const override;
  void _pressed() override;
  void _draw() override;

 private:
  void open_list();
  void rebuild_list();
  void choose(int index);

  std::vector<std::string> items_;
  int selected_ = -1;
  bool list_stale_ = true;
  Popup* list_ = nullptr;
  VBoxContainer* rows_ = nullptr;
};

}  // namespace engine

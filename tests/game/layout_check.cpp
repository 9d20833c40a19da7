/*
 * Finds layout faults by comparing rectangles in design pixels. One walk over the shown nodes
 * sorts them into pressable controls, pointer blockers and texts, and checks each text against its
 * holder on the way. Pairwise passes over those lists then report overlaps, so the lists must be
 * complete before the passes start. The order of the walk matters, because it stands for drawing
 * order.
 */
#include "layout_check.h"

#include <cmath>
#include <sstream>

#include "engine/render/display.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/probe/shown_controls.h"

namespace sandtable::test_support {

namespace {

using ShownControls::visible_window_rect;

// The control is borrowed from the screen under test, so a Shown must not outlive that tree. The
// rect is already in design pixels.
struct Shown {
  const engine::Control* control;
  engine::Rect2 rect;
};

// Design pixels: the design picture drawn at scale 1.
engine::ViewportFit design_fit() {
  // The design size serves as both sizes with scale 1 and no offset, so results do not depend on
  // the real window.
  const engine::Vector2 design = engine::Display::get_design_size();
  return engine::ViewportFit{design, design, 1.0, {}};
}

// Both sides must exceed half a pixel, so a control clipped down to a sliver is treated as not
// shown.
bool has_area(const engine::Rect2& rect) { return rect.size.x > 0.5 && rect.size.y > 0.5; }

// Rounded outward by less than a pixel, so that touching edges do not count as overlap.
bool overlap(const engine::Rect2& a, const engine::Rect2& b) {
  // The shared part must be more than half a pixel both ways: a strip 0.4 wide and 100 high is no
  // overlap, one 0.6 wide is.
  constexpr double kSlack = 0.5;
  return ShownControls::intersection(a, b).size.x > kSlack && ShownControls::intersection(a, b).size.y > kSlack;
}

bool contains(const engine::Rect2& outer, const engine::Rect2& inner) {
  // The inner rectangle may stick out by up to half a pixel on each side and still count as
  // inside.
  constexpr double kSlack = 0.5;
  return inner.position.x >= outer.position.x - kSlack && inner.position.y >= outer.position.y - kSlack &&
         inner.end().x <= outer.end().x + kSlack && inner.end().y <= outer.end().y + kSlack;
}

bool related(const engine::Node& a, const engine::Node& b) { return a.is_ancestor_of(&b) || b.is_ancestor_of(&a); }

// Empty text counts as blank too, since the search then finds nothing.
bool is_blank(const std::string& text) { return text.find_first_not_of(" \t\n") == std::string::npos; }

std::string describe(const engine::Node& screen, const Shown& shown) {
  std::ostringstream out;
  const std::string path = shown.control->get_path();
  // Cuts the screen's own path and the slash after it: under "/root/Menu", "/root/Menu/List/Row"
  // becomes "List/Row". When the control is the screen itself, or a holder above it, nothing would
  // remain to cut, so its name is used.
  out << (path.size() > screen.get_path().size() ? path.substr(screen.get_path().size() + 1) : shown.control->get_name())
      << " [" << std::lround(shown.rect.position.x) << ", " << std::lround(shown.rect.position.y) << ", "
      << std::lround(shown.rect.size.x) << ", " << std::lround(shown.rect.size.y) << "]";
  return out.str();
}

}  // namespace

// Faults come out grouped by kind: texts leaving their holder first, then pressables, blockers,
// texts over pressables and texts over texts. An empty result means that none was found.
std::vector<std::string> layout_faults(const engine::Node& screen) {
  const engine::ViewportFit fit = design_fit();
  std::vector<Shown> pressable, texts;
  // Controls that stop the pointer, each with the number of pressable controls drawn before it.
  std::vector<std::pair<Shown, size_t>> blockers;
  std::vector<std::string> faults;
  ShownControls::for_each_shown(screen, [&](const engine::Node& node) {
    const auto* control = dynamic_cast<const engine::Control*>(&node);
    if (!control) return;
    // A control that takes presses goes only into this list, so it is not compared a second time
    // as a blocker.
    if (ShownControls::takes_presses(node)) {
      const engine::Rect2 rect = visible_window_rect(*control, fit);
      if (has_area(rect)) pressable.push_back({control, rect});
    } else if (control->get_mouse_filter() == engine::MouseFilter::STOP) {
      const engine::Rect2 rect = visible_window_rect(*control, fit);
      // The current list size marks the place in drawing order. With two pressables met so far the
      // blocker is later tested against indices 0 and 1 only, which stays correct because the list
      // only grows at its end.
      if (has_area(rect)) blockers.push_back({{control, rect}, pressable.size()});
    }
    const auto* label = dynamic_cast<const engine::Label*>(control);
    if (!label || is_blank(label->get_text())) return;
    // Measures the drawn text rather than the label's box, so a wide label with a short text does
    // not raise a fault.
    const engine::Rect2 rect = visible_window_rect(*label, label->get_text_rect(), fit);
    if (!has_area(rect)) return;
    texts.push_back({label, rect});
    const auto* holder = dynamic_cast<const engine::Control*>(label->get_parent());
    // A holder without a size of its own sets no bounds for the text, so it is skipped.
    if (holder && has_area(holder->get_global_rect())) {
      const engine::Rect2 room = visible_window_rect(*holder, fit);
      if (has_area(room) && !contains(room, rect)) {
        faults.push_back(describe(screen, {label, rect}) + " runs out of " + describe(screen, {holder, room}));
      }
    }
  });
  for (size_t i = 0; i < pressable.size(); ++i) {
    for (size_t j = i + 1; j < pressable.size(); ++j) {
      if (related(*pressable[i].control, *pressable[j].control)) continue;
      // A small button laid on a row's press area takes its own part, the row the rest.
      if (contains(pressable[i].rect, pressable[j].rect)) continue;
      if (overlap(pressable[i].rect, pressable[j].rect)) {
        faults.push_back(describe(screen, pressable[i]) + " overlaps " + describe(screen, pressable[j]));
      }
    }
  }
  for (const auto& [blocker, drawn_before] : blockers) {
    for (size_t i = 0; i < drawn_before; ++i) {
      if (related(*blocker.control, *pressable[i].control)) continue;
      if (overlap(blocker.rect, pressable[i].rect)) {
        faults.push_back(describe(screen, blocker) + " covers " + describe(screen, pressable[i]));
      }
    }
  }
  for (const Shown& text : texts) {
    for (const Shown& control : pressable) {
      // A row's own select area lies under all of its texts.
      if (related(*text.control, *control.control) || contains(control.rect, text.rect)) continue;
      // Reached only by texts that are not wholly inside the control, so this reports a text
      // crossing its edge or one larger than the control.
      if (overlap(text.rect, control.rect)) {
        faults.push_back(describe(screen, text) + " runs over " + describe(screen, control));
      }
    }
  }
  // Texts get no allowance for containment: one lying wholly inside another is unreadable as well.
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      if (related(*texts[i].control, *texts[j].control)) continue;
      if (overlap(texts[i].rect, texts[j].rect)) {
        faults.push_back(describe(screen, texts[i]) + " runs over " + describe(screen, texts[j]));
      }
    }
  }
  return faults;
}

engine::Rect2 window_rect(const engine::CanvasItem& item, const engine::Rect2& local) {
  return ShownControls::window_rect_of(item, local, design_fit());
}

int shown_buttons_with_text(const engine::Node& screen, const std::string& text) {
  int count = 0;
  ShownControls::for_each_shown(screen, [&](const engine::Node& node) {
    const auto* button = dynamic_cast<const engine::Button*>(&node);
    // Adds 1 on an exact match of the whole text. For a node that is no button the null check ends
    // the expression, which adds 0.
    count += button && button->get_text() == text;
  });
  return count;
}

}  // namespace sandtable::test_support

#pragma once

#include "engine/ui/control.h"

namespace engine {

// A value between a minimum and a maximum (0 and 100 unless set), kept inside them.
class Range : public Control {
 public:
  explicit Range(std::string name);
  std::string get_class() const override { return "Range"; }

  void set_min(double min);
  double get_min() const { return min_; }
  void set_max(double max);
  double get_max() const { return max_; }
  void set_value(double value);
  double get_value() const { return value_; }
  // Where the value stands, 0 at the minimum and 1 at the maximum.
  double get_as_ratio() const;

  Signal<double> value_changed;

 private:
  double min_ = 0.0;
  double max_ = 100.0;
  double value_ = 0.0;
};

// A bar filled from the left as far as its value; optionally with the percentage in it.
class ProgressBar : public Range {
 public:
  ProgressBar();
  std::string get_class() const override { return "ProgressBar"; }

  void set_show_percentage(bool show);
  bool is_percentage_shown() const { return show_percentage_; }

 protected:
  Vector2 _get_minimum_size() const override;
  void _draw() override;

 private:
  bool show_percentage_ = false;
};

}  // namespace engine

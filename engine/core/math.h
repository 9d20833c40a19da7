/*
 * Value types and helpers for 2D geometry, colour and saturating integer arithmetic. The types are
 * small and copied freely, and their methods return new values except for the compound
 * assignments. Rectangles and transforms are built on the vector type, and angles are in radians.
 * Equality operators compare exactly; tolerance applies only where CMP_EPSILON is used.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr double PI = 3.14159265358979323846;
inline constexpr double TAU = 2.0 * PI;
// An absolute tolerance, not scaled to the size of the numbers compared.
inline constexpr double CMP_EPSILON = 1e-5;

struct Vector2 {
  double x = 0.0;
  double y = 0.0;

  constexpr Vector2() = default;
  constexpr Vector2(double x_, double y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
  constexpr Vector2 operator*(double s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(double s) const { return {x / s, y / s}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(double s) { x *= s; y *= s; return *this; }
  constexpr Vector2& operator/=(double s) { x /= s; y /= s; return *this; }
  constexpr bool operator==(const Vector2&) const = default;

  constexpr double dot(Vector2 o) const { return x * o.x + y * o.y; }
  // Positive when the turn from this vector to the other goes from +x towards +y: (1, 0) cross (0,
  // 1) is 1.
  constexpr double cross(Vector2 o) const { return x * o.y - y * o.x; }
  constexpr double length_squared() const { return x * x + y * y; }
  double length() const { return std::sqrt(length_squared()); }
  double angle() const { return std::atan2(y, x); }
  // Signed, in the range -PI to PI. Neither vector has to be normalized, since both arguments
  // scale by the same factor.
  double angle_to(Vector2 o) const { return std::atan2(cross(o), dot(o)); }
  // Measures this - o, which is the direction from o to this point: (1, 0) against the origin
  // gives 0, the origin against (1, 0) gives PI.
  double angle_to_point(Vector2 o) const { return (*this - o).angle(); }
  double distance_to(Vector2 o) const { return (*this - o).length(); }
  constexpr double distance_squared_to(Vector2 o) const { return (*this - o).length_squared(); }
  // A zero vector stays zero instead of dividing by its length.
  Vector2 normalized() const {
    const double l = length();
    return l > 0.0 ? Vector2{x / l, y / l} : Vector2{};
  }
  Vector2 rotated(double radians) const {
    const double c = std::cos(radians), s = std::sin(radians);
    return {x * c - y * s, x * s + y * c};
  }
  constexpr Vector2 lerp(Vector2 to, double t) const { return *this + (to - *this) * t; }
  // Shortens but never lengthens: (6, 8) limited to 5 becomes (3, 4).
  Vector2 limit_length(double max_len) const {
    const double l = length();
    return (l > max_len && l > 0.0) ? *this * (max_len / l) : *this;
  }
  // Lands exactly on the target once it is within one step, so it does not overshoot. The epsilon
  // test also keeps a zero distance away from the division.
  Vector2 move_toward(Vector2 to, double delta) const {
    const Vector2 d = to - *this;
    const double l = d.length();
    return (l <= delta || l < CMP_EPSILON) ? to : *this + d / l * delta;
  }
  constexpr Vector2 tangent() const { return {y, -x}; }
  // Slide, bounce and reflect expect a normal of length 1. For (3, 4) and the normal (0, 1), slide
  // gives (3, 0), reflect (-3, 4) and bounce (3, -4).
  Vector2 slide(Vector2 normal) const { return *this - normal * dot(normal); }
  Vector2 bounce(Vector2 normal) const { return -reflect(normal); }
  Vector2 reflect(Vector2 normal) const { return normal * (2.0 * dot(normal)) - *this; }
  Vector2 abs() const { return {std::fabs(x), std::fabs(y)}; }
  Vector2 floor() const { return {std::floor(x), std::floor(y)}; }
  Vector2 round() const { return {std::round(x), std::round(y)}; }
  bool is_equal_approx(Vector2 o) const {
    return std::fabs(x - o.x) < CMP_EPSILON && std::fabs(y - o.y) < CMP_EPSILON;
  }
  static Vector2 from_angle(double radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vector2 operator*(double s, Vector2 v) { return v * s; }

// Components may exceed 1: a world tint can brighten.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color lerp(const Color& to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
  }
  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  // "#rrggbb" or "#rrggbbaa"; anything else gives white.
  static Color html(const char* hex);
  static constexpr Color from_rgba8(uint8_t r8, uint8_t g8, uint8_t b8, uint8_t a8 = 255) {
    return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }
};

struct Rect2 {
  Vector2 position;
  Vector2 size;

  constexpr Rect2() = default;
  constexpr Rect2(Vector2 p, Vector2 s) : position(p), size(s) {}
  constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}
  constexpr bool operator==(const Rect2&) const = default;

  constexpr Vector2 end() const { return position + size; }
  constexpr Vector2 get_center() const { return position + size * 0.5; }
  // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
  // on the border of two adjacent rectangles lies in just one. A rectangle of zero size holds no
  // point.
  constexpr bool has_point(Vector2 p) const {
    return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
           p.y < position.y + size.y;
  }
  // Strict comparisons: rectangles that only share an edge, such as x from 0 to 10 and from 10 to
  // 20, do not intersect.
  constexpr bool intersects(const Rect2& o) const {
    return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
           position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
  }
  // Expects sizes that are not negative; use abs first otherwise. An empty rectangle still counts
  // by its position, so merging into a default one pulls in the origin.
  Rect2 merge(const Rect2& o) const {
    const Vector2 lo{std::min(position.x, o.position.x), std::min(position.y, o.position.y)};
    const Vector2 hi{std::max(end().x, o.end().x), std::max(end().y, o.end().y)};
    return {lo, hi - lo};
  }
  Rect2 expand(Vector2 p) const {
    const Vector2 lo{std::min(position.x, p.x), std::min(position.y, p.y)};
    const Vector2 hi{std::max(end().x, p.x), std::max(end().y, p.y)};
    return {lo, hi - lo};
  }
  constexpr Rect2 grow(double by) const {
    return {position - Vector2{by, by}, size + Vector2{2 * by, 2 * by}};
  }
  // Positive size whatever corner the rect was built from.
  Rect2 abs() const {
    // Position 10 with size -4 becomes position 6 with size 4.
    return {{std::min(position.x, end().x), std::min(position.y, end().y)}, size.abs()};
  }
};

// Affine 2D transform: columns x and y are the basis, origin the translation.
struct Transform2D {
  Vector2 x{1.0, 0.0};
  Vector2 y{0.0, 1.0};
  Vector2 origin;

  constexpr Transform2D() = default;
  constexpr Transform2D(Vector2 x_, Vector2 y_, Vector2 o) : x(x_), y(y_), origin(o) {}
  // Scales first, then rotates, then moves: each basis column is a rotated axis times its own
  // scale.
  static Transform2D from_parts(Vector2 position, double rotation, Vector2 scale) {
    const double c = std::cos(rotation), s = std::sin(rotation);
    return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
  }

  constexpr Vector2 basis_xform(Vector2 v) const { return x * v.x + y * v.y; }
  constexpr Vector2 xform(Vector2 v) const { return basis_xform(v) + origin; }
  // The right-hand transform applies first: (a * b).xform(v) equals a.xform(b.xform(v)), up to
  // rounding, so a parent goes on the left.
  constexpr Transform2D operator*(const Transform2D& o) const {
    return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)};
  }
  constexpr double determinant() const { return x.x * y.y - x.y * y.x; }
  Transform2D affine_inverse() const {
    const double det = determinant();
    // A transform that flattens the plane has no inverse; the zero factor then yields one that
    // maps every finite point to the origin, without a division by zero.
    const double idet = det != 0.0 ? 1.0 / det : 0.0;
    Transform2D inv{{y.y * idet, -x.y * idet}, {-y.x * idet, x.x * idet}, {}};
    // Needs the inverted basis set just above: the old translation is undone in the inverted axes.
    inv.origin = -inv.basis_xform(origin);
    return inv;
  }
  double get_rotation() const { return std::atan2(x.y, x.x); }
  // A mirror is always reported on y. A scale of (-2, 3) without rotation reads back as (2, -3),
  // with get_rotation giving half a turn.
  Vector2 get_scale() const {
    const double sign = determinant() < 0.0 ? -1.0 : 1.0;
    return {x.length(), y.length() * sign};
  }
  constexpr bool operator==(const Transform2D&) const = default;
};

// Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
template <typename T>
constexpr T clamp(T v, T lo, T hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
// Does not clamp t, so values outside 0 to 1 extrapolate.
constexpr double lerp(double a, double b, double t) { return a + (b - a) * t; }
// The whole part, saturated at the ends of int64; NaN gives 0. A plain cast of a value out
// of range is undefined.
constexpr int64_t saturating_int64(double v) {
  constexpr double kTwoToThe63 = 9223372036854775808.0;
  if (!(v == v)) return 0;
  // 2^63 is exact as a double but one above INT64_MAX, hence >= here; -2^63 is itself a valid
  // int64, hence the strict < below.
  if (v >= kTwoToThe63) return INT64_MAX;
  if (v < -kTwoToThe63) return INT64_MIN;
  return static_cast<int64_t>(v);
}
// Sums and products of whole amounts, held at the ends of int64 instead of overflowing.
constexpr int64_t saturating_add(int64_t a, int64_t b) {
  int64_t sum = 0;
  // A sum overflows only when both operands have the same sign, so the sign of b tells which end
  // was passed.
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
  return sum;
}
constexpr int64_t saturating_mul(int64_t a, int64_t b) {
  int64_t product = 0;
  // An overflowing product has no zero factor, so differing signs mean the true result is
  // negative.
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
  return product;
}
// INT64_MIN has no positive counterpart in int64, so it is mapped to INT64_MAX.
constexpr int64_t saturating_neg(int64_t a) { return a == INT64_MIN ? INT64_MAX : -a; }
inline double deg2rad(double d) { return d * PI / 180.0; }
inline double rad2deg(double r) { return r * 180.0 / PI; }
// Wraps into [-PI, PI).
inline double wrap_angle(double a) {
  // fmod keeps the sign of its first argument, so a negative remainder needs one more turn. For
  // -4: -0.858, plus TAU is 5.425, less PI is 2.283.
  a = std::fmod(a + PI, TAU);
  if (a < 0) a += TAU;
  return a - PI;
}
// Goes the short way round: from 3 to -3 the difference -6 wraps to 0.283, so halfway is about
// 3.142. The result is not wrapped itself and can leave [-PI, PI).
inline double lerp_angle(double from, double to, double t) {
  return from + wrap_angle(to - from) * t;
}

}  // namespace engine

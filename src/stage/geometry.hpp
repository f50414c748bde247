// Points, rectangles and transforms. x grows to the right, y downwards, and angles are degrees clockwise.
#pragma once

#include <array>

namespace kelvarn {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    /// Also if its size is not a number, which is what an overflowing transform leaves.
    bool empty() const { return !(w > 0 && h > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool contains(const Rect& other) const;
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect grown(double margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }
    /// The smallest rectangle of whole pixels that holds this one.
    Rect snapped() const;
    bool operator==(const Rect&) const = default;
};

/// An affine transform, with its six numbers in the order of SVG's matrix().
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);
    /// The transform that lays `from` exactly over `to`.
    static Matrix fitting(const Rect& from, const Rect& to);

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounding rectangle of the transformed rectangle.
    Rect map(const Rect& rect) const;
    double determinant() const { return a * d - b * c; }
    Matrix inverted() const;
    /// `inner` is applied first.
    Matrix operator*(const Matrix& inner) const;
    bool operator==(const Matrix&) const = default;
};

/// A 4 by 4 transform, column by column as in CSS's matrix3d(). z grows away from the viewer.
using Matrix3D = std::array<double, 16>;

/// How the stage projects what a 3D transform has lifted out of its plane.
struct Perspective {
    double fieldOfView = 55;
    Point centre;
};

/// A projective map of the plane, row by row: what a 3D transform comes to under a perspective.
struct Projection {
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    static Projection of(const Matrix& matrix);
    /// Lifts a point by `lift`, places it by `placement` and looks at it through `perspective`.
    static Projection of(const Matrix3D& lift, const Matrix& placement, const Perspective& perspective);

    Point map(Point p) const;
    Rect map(const Rect& rect) const;
    Projection inverted() const;
    Projection operator*(const Projection& inner) const;
    bool operator==(const Projection&) const = default;
};

/// The design area, which is stretched to fill the screen.
inline constexpr Rect stageArea{0, 0, 1280, 720};
/// The part of the stage that a level fills.
inline constexpr Rect roomArea{0, 0, 1147, 659};

} // namespace kelvarn

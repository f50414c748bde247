/*
 * Does the geometry of the stage with rectangles, affine matrices and 3 by 3 projections, which
 * add depth. A matrix takes x to a*x + c*y + tx and y to b*x + d*y + ty; a projection holds its
 * numbers row by row and divides by what its bottom row gives. In a product the right-hand factor
 * applies first.
 */
#include "stage/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvarn {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Gives the upright box around the four mapped corners, so a turned shape gets a larger one: a 2
// by 2 square turned by 45 degrees comes to about 2.83 by 2.83.
template <class Transform>
Rect boundsOfCorners(const Transform& transform, const Rect& rect) {
    if (rect.empty())
        return {};
    const Point p = transform.map(Point{rect.x, rect.y});
    const Point q = transform.map(Point{rect.right(), rect.y});
    const Point r = transform.map(Point{rect.x, rect.bottom()});
    const Point s = transform.map(Point{rect.right(), rect.bottom()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [top, bottom] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, top, right - left, bottom - top};
}

} // namespace

bool Rect::contains(const Rect& other) const {
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    // Rectangles that lie apart come out with a negative size, such as 10 - 20 = -10 for the spans
    // 0 to 10 and 20 to 30, hence the check.
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    // Without these checks the position of an empty rectangle would still stretch the result.
    if (empty())
        return other;
    if (other.empty())
        return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::snapped() const {
    if (empty())
        return {};
    // Rounds outwards: a span from 1.2 to 3.7 becomes 1 to 4.
    const double left = std::floor(x);
    const double top = std::floor(y);
    return {left, top, std::ceil(right()) - left, std::ceil(bottom()) - top};
}

Matrix Matrix::rotation(double degrees) {
    const double cos = std::cos(radians(degrees));
    const double sin = std::sin(radians(degrees));
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::fitting(const Rect& from, const Rect& to) {
    // Works from right to left: corner to the origin, scale, then move to `to`. Width and height
    // scale separately, and neither may be 0 in `from`.
    return translation(to.x, to.y) * scaling(to.w / from.w, to.h / from.h) * translation(-from.x, -from.y);
}

Rect Matrix::map(const Rect& rect) const {
    return boundsOfCorners(*this, rect);
}

Matrix Matrix::inverted() const {
    const double det = determinant();
    // A matrix that flattens the plane has no inverse, and dividing by 0 would spoil every number.
    if (det == 0)
        return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Projection Projection::of(const Matrix& matrix) {
    return {{matrix.a, matrix.c, matrix.tx, matrix.b, matrix.d, matrix.ty, 0, 0, 1}};
}

Projection Projection::of(const Matrix3D& lift, const Matrix& placement, const Perspective& perspective) {
    // At 90 degrees this is half the stage's width, as tan 45 is 1; a wider field gives a shorter
    // length and stronger depth.
    const double focalLength = stageArea.w / 2 / std::tan(radians(perspective.fieldOfView) / 2);
    // Puts the centre at the origin, so that the division by depth pulls points towards it; the
    // last step moves it back. A clip is flat, with z = 0, so elements 8 to 10 of `lift` play no
    // part.
    const Matrix flat = Matrix::translation(-perspective.centre.x, -perspective.centre.y) * placement *
                        Matrix{lift[0], lift[1], lift[4], lift[5], lift[12], lift[13]};
    Projection seen = of(flat);
    seen.m[6] = lift[2] / focalLength;
    seen.m[7] = lift[6] / focalLength;
    // The divisor is z / focalLength + 1: at a depth of one focal length it is 2, which halves the
    // size.
    seen.m[8] = lift[14] / focalLength + 1;
    return of(Matrix::translation(perspective.centre.x, perspective.centre.y)) * seen;
}

Point Projection::map(Point p) const {
    const double w = m[6] * p.x + m[7] * p.y + m[8];
    return {(m[0] * p.x + m[1] * p.y + m[2]) / w, (m[3] * p.x + m[4] * p.y + m[5]) / w};
}

Rect Projection::map(const Rect& rect) const {
    return boundsOfCorners(*this, rect);
}

// The adjugate serves, since a projective map does not change when all its numbers are scaled.
Projection Projection::inverted() const {
    return {{m[4] * m[8] - m[5] * m[7], m[2] * m[7] - m[1] * m[8], m[1] * m[5] - m[2] * m[4],
             m[5] * m[6] - m[3] * m[8], m[0] * m[8] - m[2] * m[6], m[2] * m[3] - m[0] * m[5],
             m[3] * m[7] - m[4] * m[6], m[1] * m[6] - m[0] * m[7], m[0] * m[4] - m[1] * m[3]}};
}

Projection Projection::operator*(const Projection& inner) const {
    // Starts from nine zeros, since the loops add to them.
    Projection product{{}};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            for (std::size_t k = 0; k < 3; ++k)
                product.m[row * 3 + column] += m[row * 3 + k] * inner.m[k * 3 + column];
    return product;
}

} // namespace kelvarn

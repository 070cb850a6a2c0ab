/*
 * Builds, combines, inverts and takes apart 4x4 transforms for column vectors. Factories such as
 * TRS and Perspective fill in a matrix through (row, column) access, products chain them with the
 * right-hand factor applied first, and the Multiply methods apply the result to points or
 * directions. The determinant and the inverse share one set of 2x2 minors. Degenerate input yields
 * a fixed fallback instead of a division by zero: identity for projections and for rotation(),
 * zero for the inverse.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 r = identity();
    r(0, 3) = v.x;
    r(1, 3) = v.y;
    r(2, 3) = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    // Starts from all zeros, so the bottom right element has to be set as well or points would
    // lose their w.
    Matrix4x4 r;
    r(0, 0) = v.x;
    r(1, 1) = v.y;
    r(2, 2) = v.z;
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Normalizing first keeps a rotation of non-unit length from adding a scale of its own to the
    // columns.
    Quaternion q = Quaternion::Normalize(rotation);
    // Each of the first three columns is where a scaled axis lands after rotation. That equals the
    // product of translation, rotation and scale matrices without multiplying them out.
    Vector3 c0 = q * Vector3{scale.x, 0.0f, 0.0f};
    Vector3 c1 = q * Vector3{0.0f, scale.y, 0.0f};
    Vector3 c2 = q * Vector3{0.0f, 0.0f, scale.z};
    Matrix4x4 r;
    r.SetColumn(0, Vector4{c0, 0.0f});
    r.SetColumn(1, Vector4{c1, 0.0f});
    r.SetColumn(2, Vector4{c2, 0.0f});
    r.SetColumn(3, Vector4{position, 1.0f});
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // Only the direction from one point to the other matters; their distance does not become a
    // scale.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    Matrix4x4 r;
    float depth = zFar - zNear;
    // Either value would be a divisor below, so a zero aspect or an empty depth range falls back
    // to identity.
    if (aspect == 0.0f || depth == 0.0f) return identity();
    // This is the cotangent of half the field of view: 90 degrees gives 1, and a narrower angle
    // gives a larger factor, which magnifies.
    float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // Together with the next element this maps zNear to -1 and zFar to 1 after the divide. With 1
    // and 3 they are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, and z = 3 gives (6 - 3) / 3 = 1.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = -2.0f * zFar * zNear / depth;
    // Copies view z into w, so the later divide by w shrinks distant points; r(3, 3) must stay 0
    // for this.
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (right == left || top == bottom || zFar == zNear) return identity();
    Matrix4x4 r = identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    // Moves the centre of the range to 0: left 0 and right 10 give scale 0.2 and offset -1, so 0
    // maps to -1 and 10 to 1.
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

// In a * b the transform b acts first. The sum goes into a separate matrix, so m = m * n reads no
// overwritten elements.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a(row, k) * b(k, col);
            r(row, col) = s;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    Vector4 r;
    for (int row = 0; row < 4; ++row) r[row] = a(row, 0) * v.x + a(row, 1) * v.y + a(row, 2) * v.z + a(row, 3) * v.w;
    return r;
}

// Compares exactly, without a tolerance, so a matrix holding a NaN is unequal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (a.m[c][r] != b.m[c][r]) return false;
    return true;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) r(row, c) = (*this)(c, row);
    return r;
}

// Exact as well: a matrix multiplied by its computed inverse may fail this test through rounding.
bool Matrix4x4::isIdentity() const { return *this == identity(); }

namespace {

// The 2x2 minors of the top two rows (s) and of the bottom two (c), over which the determinant and the inverse both
// expand.
struct Minors {
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;
    // Each top minor is paired with the bottom minor of the two remaining columns, so the indices
    // add up to 5. For the identity only s0 * c5 = 1 is left.
    float determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

// Indices 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23, for both s and c. The signs
// in determinant() and inverse() rely on this numbering.
Minors MinorsOf(const Matrix4x4& a) {
    Minors k;
    k.s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    k.s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    k.s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    k.s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    k.s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    k.s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    k.c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    k.c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    k.c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    k.c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    k.c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    k.c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    return k;
}

}  // namespace

float Matrix4x4::determinant() const { return MinorsOf(*this).determinant(); }

Matrix4x4 Matrix4x4::inverse() const {
    const Matrix4x4& a = *this;
    const Minors minors = MinorsOf(a);
    // Binds by position, so these names must follow the order in which Minors declares its fields.
    const auto& [s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5] = minors;
    const float det = minors.determinant();
    // Catches an exactly zero determinant and one that overflowed or is NaN; a merely tiny one
    // still goes on to the division.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    float inv = 1.0f / det;
    Matrix4x4 r;
    // Each element is a signed 3x3 cofactor, already transposed, over the determinant. The first
    // two columns of the result use the bottom minors c, the last two the top minors s.
    r(0, 0) = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * inv;
    r(0, 1) = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * inv;
    r(0, 2) = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * inv;
    r(0, 3) = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * inv;
    r(1, 0) = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * inv;
    r(1, 1) = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * inv;
    r(1, 2) = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * inv;
    r(1, 3) = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * inv;
    r(2, 0) = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * inv;
    r(2, 1) = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * inv;
    r(2, 2) = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * inv;
    r(2, 3) = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * inv;
    r(3, 0) = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * inv;
    r(3, 1) = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * inv;
    r(3, 2) = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * inv;
    r(3, 3) = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * inv;
    return r;
}

// Lengths carry no sign, so a scale of -2 reads back as 2 and mirroring is lost.
Vector3 Matrix4x4::lossyScale() const {
    return {GetColumn(0).xyz().magnitude(), GetColumn(1).xyz().magnitude(), GetColumn(2).xyz().magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    Vector3 r = GetColumn(0).xyz().normalized();
    Vector3 u = GetColumn(1).xyz().normalized();
    Vector3 f = GetColumn(2).xyz().normalized();
    // An axis scaled to zero has no direction left to recover, so no rotation is reported.
    if (r.sqrMagnitude() == 0.0f || u.sqrMagnitude() == 0.0f || f.sqrMagnitude() == 0.0f) return Quaternion::identity();
    return Quaternion::FromAxes(r, u, f);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 v = *this * Vector4{p, 1.0f};
    // With w = 0 there is no finite point to divide out, so the undivided x, y and z are returned.
    if (v.w == 0.0f) return v.xyz();
    return v.xyz() / v.w;
}

// Agrees with MultiplyPoint when the bottom row is (0, 0, 0, 1), as TRS makes it; for a projection
// the missing divide gives a different result.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Rotation and scale still apply, so the length of a direction can change.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

}  // namespace engine

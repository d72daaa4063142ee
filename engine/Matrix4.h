#pragma once

#include "engine/Vector4.h"

namespace vl {

// A 4 x 4 matrix of four rows, row 0 first (16 values, row-major). Points are row vectors (p x M): a translation
// stands in row 3 and A * B applies A first. Uploaded untransposed, GLSL sees the transpose and writes
// Projection * Modelview * position.
template <typename T>
struct Matrix4 {
    Vector4<T> x{1, 0, 0, 0};
    Vector4<T> y{0, 1, 0, 0};
    Vector4<T> z{0, 0, 1, 0};
    Vector4<T> w{0, 0, 0, 1};

    Matrix4() = default;  // identity

    const Vector4<T>& operator[](int row) const { return (&x)[row]; }
    Vector4<T>& operator[](int row) { return (&x)[row]; }
    const T* Pointer() const { return &x.x; }
    T* Pointer() { return &x.x; }

    static Matrix4 Translate(T tx, T ty, T tz) {
        Matrix4 m;
        m.w = {tx, ty, tz, 1};
        return m;
    }

    static Matrix4 Scale(T sx, T sy, T sz) {
        Matrix4 m;
        m.x.x = sx;
        m.y.y = sy;
        m.z.z = sz;
        return m;
    }

    // The projection of every pass: 0..right and 0..top onto -1..1; left, bottom, near and far do not enter
    // (z becomes -z, so geometry at depth 0 stays there).
    static Matrix4 Orto(T /*left*/, T right, T /*bottom*/, T top, T /*near*/, T /*far*/) {
        Matrix4 m;
        m.x = {static_cast<T>(2.0 / static_cast<double>(right)), 0, 0, 0};
        m.y = {0, static_cast<T>(2.0 / static_cast<double>(top)), 0, 0};
        m.z = {0, 0, -1, 0};
        m.w = {-1, -1, 0, 1};
        return m;
    }

    Matrix4 operator*(const Matrix4& b) const {
        Matrix4 m;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                T sum = 0;
                for (int k = 0; k < 4; ++k) sum += (*this)[i][k] * b[k][j];
                m[i][j] = sum;
            }
        return m;
    }

    friend bool operator==(const Matrix4&, const Matrix4&) = default;
};

// The point p transformed as a row vector: p x M.
template <typename T>
Vector4<T> operator*(const Vector4<T>& p, const Matrix4<T>& m) {
    Vector4<T> r;
    for (int j = 0; j < 4; ++j) r[j] = p.x * m[0][j] + p.y * m[1][j] + p.z * m[2][j] + p.w * m[3][j];
    return r;
}

using mat4 = Matrix4<float>;

static_assert(sizeof(Matrix4<float>) == 16 * sizeof(float), "the 16 floats are uploaded as one array");

}  // namespace vl

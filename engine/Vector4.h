#pragma once

namespace vl {

// Four components; a row of a Matrix4 or a point (x, y, z, w) transformed as a row vector.
template <typename T>
struct Vector4 {
    T x{}, y{}, z{}, w{};

    Vector4() = default;
    Vector4(T x_, T y_, T z_, T w_) : x(x_), y(y_), z(z_), w(w_) {}

    const T* Pointer() const { return &x; }
    T operator[](int i) const { return (&x)[i]; }
    T& operator[](int i) { return (&x)[i]; }
    friend bool operator==(const Vector4&, const Vector4&) = default;
};

using vec4 = Vector4<float>;

}  // namespace vl

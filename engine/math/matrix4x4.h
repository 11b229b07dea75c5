#pragma once
// 4x4 float matrix, column-major (element (row, col) lives at col * 4 + row). Points are columns:
// M * v, and (A * B) applies B first. Default-constructed matrices are zero, as in the engine
// usual; use Matrix4x4::identity.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

struct Matrix4x4 {
  float m[16] = {};

  constexpr Matrix4x4() = default;
  /// From four columns.
  constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
      : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
          c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

  static const Matrix4x4 identity;
  static const Matrix4x4 zero;

  /// Element access; a bad row or column logs an error and gives element (0, 0).
  float& operator()(int row, int col);
  float operator()(int row, int col) const;

  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, const Vector4& column);
  void SetRow(int index, const Vector4& row);
  /// Translation part.
  Vector3 GetPosition() const { return Vector3(m[12], m[13], m[14]); }

  /// General inverse; a singular matrix gives the zero matrix.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;
  bool isIdentity() const;
  /// Rotation of a TRS matrix (scale divided out; assumes no shear).
  Quaternion rotation() const;
  /// Column lengths of the upper 3x3.
  Vector3 lossyScale() const;

  /// Full transform with the perspective divide.
  Vector3 MultiplyPoint(const Vector3& point) const;
  /// Affine transform (ignores the bottom row): faster for TRS matrices.
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  /// Direction: no translation.
  Vector3 MultiplyVector(const Vector3& vector) const;

  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& vector);
  static Matrix4x4 Rotate(const Quaternion& q);
  static Matrix4x4 Scale(const Vector3& vector);
  /// Projection in the usual clip convention (camera looks down -z, depth maps to [-1, 1]);
  /// fov is the vertical angle in degrees.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
/// Exact elementwise comparison.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

inline constexpr Matrix4x4 Matrix4x4::identity{Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0),
                                               Vector4(0, 0, 1, 0), Vector4(0, 0, 0, 1)};
inline constexpr Matrix4x4 Matrix4x4::zero{};

}  // namespace engine

/*
 * Keeps the values in one list, appended to when writing and walked by an index when reading; the
 * constructor fixes the mode. A non-empty error text is itself the failed flag, so each refusal
 * must set one.
 */
#include "engine/net/network_stream.h"

#include <utility>

namespace engine::net {

NetworkStream::NetworkStream(std::vector<RpcValue> values) : values_(std::move(values)), writing_(false) {}

// Ignored on a reading stream, so received values stay as they arrived.
void NetworkStream::SendNext(float value) {
  if (writing_) values_.emplace_back(value);
}
void NetworkStream::SendNext(std::int32_t value) {
  if (writing_) values_.emplace_back(value);
}
void NetworkStream::SendNext(bool value) {
  if (writing_) values_.emplace_back(value);
}
void NetworkStream::SendNext(const Vector3& value) {
  if (writing_) values_.emplace_back(value);
}
void NetworkStream::SendNext(const Quaternion& value) {
  if (writing_) values_.emplace_back(value);
}

// The index and the output change only on success, so a refused read uses up nothing.
template <class T>
bool NetworkStream::Take(T& out) {
  if (writing_ || Failed()) return false;
  if (next_ >= values_.size()) {
    error_ = "short stream: " + std::to_string(values_.size()) + " values, wanted a " +
             RpcTypeName(RpcTypeFor<T>()) + " at " + std::to_string(next_);
    return false;
  }
  // The type must match exactly: an int is not readable as a float.
  const T* value = std::get_if<T>(&values_[next_]);
  if (!value) {
    error_ = std::string("expected ") + RpcTypeName(RpcTypeFor<T>()) + ", got " +
             RpcTypeName(TypeOf(values_[next_])) + " at " + std::to_string(next_);
    return false;
  }
  out = *value;
  ++next_;
  return true;
}

bool NetworkStream::ReceiveNext(float& out) { return Take(out); }
bool NetworkStream::ReceiveNext(std::int32_t& out) { return Take(out); }
bool NetworkStream::ReceiveNext(bool& out) { return Take(out); }
bool NetworkStream::ReceiveNext(Vector3& out) { return Take(out); }
bool NetworkStream::ReceiveNext(Quaternion& out) { return Take(out); }

}  // namespace engine::net

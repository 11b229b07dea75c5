#pragma once
// The per-tick state of one network view: the owner's observed components write their values
// into it in order, the other copies read them back in the same order. Reading trusts nothing: a
// value of another kind or a read past the end marks the stream failed, with the reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/rpc_value.h"

namespace engine::net {

class NetworkStream {
 public:
  /// An empty stream to write into.
  NetworkStream() = default;
  /// A stream to read the given values from, in order.
  explicit NetworkStream(std::vector<RpcValue> values);

  bool IsWriting() const { return writing_; }
  bool IsReading() const { return !writing_; }

  /// Appends a value (writing streams only).
  void SendNext(float value);
  void SendNext(std::int32_t value);
  void SendNext(bool value);
  void SendNext(const Vector3& value);
  void SendNext(const Quaternion& value);

  /// The next value when it is of the asked kind; otherwise false, the stream failed and `out`
  /// untouched. Nothing is read once the stream failed.
  [[nodiscard]] bool ReceiveNext(float& out);
  [[nodiscard]] bool ReceiveNext(std::int32_t& out);
  [[nodiscard]] bool ReceiveNext(bool& out);
  [[nodiscard]] bool ReceiveNext(Vector3& out);
  [[nodiscard]] bool ReceiveNext(Quaternion& out);

  /// Whether a read was refused, and why ("expected float, got int at 3", "short stream: ...").
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  /// Values not read yet.
  std::size_t Remaining() const { return values_.size() - next_; }
  const std::vector<RpcValue>& Values() const { return values_; }

 private:
  template <class T>
  bool Take(T& out);

  std::vector<RpcValue> values_;
  std::size_t next_ = 0;
  bool writing_ = true;
  std::string error_;
};

/// A component a network view observes: called once per network tick with the view's stream,
/// writing on the owner's copy and reading on the others.
class NetworkObserved {
 public:
  virtual ~NetworkObserved() = default;
  virtual void OnNexoSerializeView(NetworkStream& stream) = 0;
};

}  // namespace engine::net

#pragma once

// The one shape of an expected failure in the core: a missing template, a converter that
// failed, a file in use, a name the file system refuses. A function that can fail that way
// returns a Result: its value, or the message the player is shown, naming what failed and
// saying why in words they can act on. Nothing is thrown across the core's boundary.
//
//   Result<QByteArray> read = platform::ReadWholeFile(path);
//   if (!read) return Failure{read.error()};
//   Use(*read);
//
// A function whose job is to find problems (a check) gives them as its value: finding them
// is its success.

#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

namespace velvane {

// Why something failed, as the player reads it. Converts to a Result of any type, so a
// function fails with `return Failure{message};`.
struct Failure {
  QString message;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(const T& value) : value_(value) {}
  Result(T&& value) : value_(std::move(value)) {}
  Result(Failure failure) : error_(std::move(failure.message)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  // The value, only of a Result that is ok: asking a failure for it stops the program, in
  // every build, rather than hand on a value that is not there.
  const T& value() const& {
    StopUnlessOk();
    return *value_;
  }
  T& value() & {
    StopUnlessOk();
    return *value_;
  }
  T value() && {
    StopUnlessOk();
    return std::move(*value_);
  }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  T operator*() && { return std::move(*this).value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  // Why it failed; empty when it is ok.
  const QString& error() const { return error_; }

 private:
  void StopUnlessOk() const {
    if (!ok()) qFatal("Result: the value of a failure asked for (%s)", qPrintable(error_));
  }
  std::optional<T> value_;
  QString error_;
};

// Done, or why not. `return {};` is done.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : ok_(false), error_(std::move(failure.message)) {}

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const QString& error() const { return error_; }

 private:
  bool ok_ = true;
  QString error_;
};

}  // namespace velvane

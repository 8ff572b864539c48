#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// What every fuzz target shares: the input as Qt bytes, and a check that stops the run
// (libFuzzer keeps the input) when a promise of the code under test is broken.
namespace velvane::fuzz {

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline void Require(bool promise) {
  if (!promise) std::abort();
}

}  // namespace velvane::fuzz

#include "app/WindowHandoff.h"

namespace velvane {

// Built where Qt has no local sockets (its network module is left out): every start opens a
// window of its own, with its picture.
struct WindowHandoff::Private {};

WindowHandoff::WindowHandoff(const QString&, QObject* parent) : QObject(parent) {}

WindowHandoff::~WindowHandoff() = default;

bool WindowHandoff::HandOver(const QString&) { return false; }

bool WindowHandoff::Listen() { return false; }

}  // namespace velvane

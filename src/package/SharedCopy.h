#pragma once

#include <QByteArray>
#include <QString>

#include "base/Result.h"

namespace velvane {

// A poster to give away. Every player's slot NN poster carries slot NN's GUID and scenegraph
// names, so a copy put in a friend's Downloads folder collides with the friend's own slot NN
// poster: the game keeps one of the two objects (one GUID) and one picture (one set of
// scenegraph keys). A shared copy gets its own GUID and its own names and keys, drawn from a
// random value, so it sits beside anyone's slots and other shared copies.

// The object identities of the slots: 0xEC15B600 + slot, the whole 0xEC15B6xx block kept for
// them.
inline constexpr quint32 kSlotGuidBase = 0xEC15B600;
bool IsSlotGuid(quint32 guid);

// What a shared copy's names begin with in place of the model name "velvaneposterNN": this,
// then decimal digits up to the model name's length. No slot poster's name starts so.
inline constexpr char kSharedStemLead[] = "vs";

struct SharedCopy {
  QByteArray bytes;
  quint32 guid = 0;
  QByteArray stem;  // the shared copy's model name, without group prefix
};

// A shared copy of the slot poster `posterBytes`, made from `random` (any 64-bit value: the
// front ends draw it from the system's generator). Its GUID is never a slot's, 0 or
// 0xFFFFFFFF; every scenegraph name gets a stem of digits from `random`, and every key hashed
// from a name its new value. Names keep their length, so no offset moves and every byte the
// patch layout names stays where it is. The copy must pass the same check as a slot poster
// (DescribeTemplate), or none is made and the failure says why.
Result<SharedCopy> MakeSharedCopy(const QByteArray& posterBytes, quint64 random);

}  // namespace velvane

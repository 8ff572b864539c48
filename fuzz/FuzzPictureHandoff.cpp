// The message a later start of the window sends to the open one, read as the open window
// reads whatever arrives on its socket.
#include <QDir>

#include "FuzzSupport.h"
#include "common/PictureHandoff.h"

using namespace velvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray received = fuzz::Bytes(data, size);
  const HandoffRead read = ReadPictureMessage(received);
  if (read.state == HandoffRead::State::Incomplete) {
    fuzz::Require(!received.contains('\n') && received.size() <= handoff::kMaxMessage);
  }
  if (read.state == HandoffRead::State::Picture) {
    fuzz::Require(!read.path.isEmpty() && QDir::isAbsolutePath(read.path));
    // What the open window takes is what a start would have sent for that picture.
    const HandoffRead again = ReadPictureMessage(PictureMessage(read.path));
    fuzz::Require(again.state == HandoffRead::State::Picture && again.path == read.path);
  }
  return 0;
}

#include "common/WebAddress.h"

namespace velvane {

QString WebPageAddress(const QString& address) {
  static const QString kScheme = QStringLiteral("http://");
  if (address.startsWith(kScheme, Qt::CaseSensitive)) return address;
  return kScheme + address;
}

}  // namespace velvane

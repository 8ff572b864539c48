#pragma once

#include <QString>

namespace velvane {

// The address the desktop is asked to open for a web link: `address` itself when it starts
// with "http://" exactly (lower case), otherwise "http://" followed by `address`. An address
// starting with "HTTP://" or "https://" gets the prefix as well.
QString WebPageAddress(const QString& address);

}  // namespace velvane

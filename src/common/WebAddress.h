#pragma once

#include <QString>

namespace velvane {

// The address the desktop is asked to open for a web link: `address` itself when it starts
// with "http://" exactly (lower case), otherwise "http://" followed by `address`. An address
// starting with "HTTP://" or "https://" gets the prefix as well.
QString WebPageAddress(const QString& address);

// What the window says when the desktop starts no program for the help page or the web site:
// the address, so the player can open it by hand.
namespace shelltext {
QString HelpNotOpened(const QString& path);
QString WebSiteNotOpened(const QString& address);
}  // namespace shelltext

}  // namespace velvane

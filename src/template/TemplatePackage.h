#pragma once

#include <QVector>

#include "template/PackageWriter.h"

namespace velvane::templategen {

// The resources of the shipped template, each at the place the patch layout needs:
//   the object's function table (OBJf) and material (TXMT) right after the header;
//   the catalogue text (CTSS) at 850, so that its title (string 0, US English, 51 spaces)
//     takes bytes 919 to 969 with its NUL at 970, and its description "Wall poster art by "
//     puts 16 spaces for the author at bytes 992 to 1007;
//   the object definition (OBJD) at 1565, so that its GUID (0xEC15B601, slot 01), price
//     (1000), fun and room ratings (1, high bytes 0) take bytes 1657, 1665, 1803 and 1805;
//   the texture (TXTR) with its single 256 x 512 DXT5 level at bytes 13519 to 144590.
// The unused bytes between them are zeros, named in the hole table. Tests change the
// returned list to build damaged templates.
QVector<ResourceSpec> TemplateResources();

// The template package, byte for byte the same on every run and every machine.
WrittenPackage BuildTemplatePackage(const PackageOptions& options = {});

}  // namespace velvane::templategen

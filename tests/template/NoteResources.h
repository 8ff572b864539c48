#pragma once

#include <QByteArray>
#include <QVector>

#include "template/PackageWriter.h"

namespace velvane::notefixture {

// Slot 01's scenegraph resources as the scenegraph note's appendix gives them, byte for byte.
QByteArray NoteModelNames();  // STR# 0x85
QByteArray NoteCres();
QByteArray NoteShpe();
QByteArray NoteGmnd();
QByteArray NoteGmdc();
QByteArray NoteTxmt();

// A complete slot-01 poster object made of the note's resources, laid out for the patch:
// OBJf, TXMT, CTSS (title at 919), OBJD (at 1565), TXTR velvaneposter01-picture_txtr (level
// at 13519), then STR# 0x85, CRES, SHPE, GMND, GMDC. Tests change the list to damage it.
QVector<templategen::ResourceSpec> NoteSlot01Resources();

// The five resources of a template made before posters had a model: OBJf, TXMT, CTSS, OBJD,
// TXTR, named velvaneposter_txmt and velvaneposter_txtr in every slot.
QVector<templategen::ResourceSpec> FiveResourceResources();

QByteArray PackageOf(const QVector<templategen::ResourceSpec>& resources);

}  // namespace velvane::notefixture

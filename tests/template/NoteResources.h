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

// The keys of the note's table for slot NN (1 to 10): CRES, SHPE, GMND, GMDC, TXMT, TXTR,
// each instance then resource id.
const quint32* NoteSlotKeys(int slot);

// A slot-01 package turned into slot NN by the note's text alone: every "velvaneposter01"
// written "velvaneposterNN", every slot-01 key (instance and resource id side by side, as in
// index entries and file links) replaced by slot NN's.
QByteArray WithSlotNames(const QByteArray& slot01Bytes, int slot);

QByteArray PackageOf(const QVector<templategen::ResourceSpec>& resources);

}  // namespace velvane::notefixture

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>

#include "common/Prompter.h"

#include <ostream>

// Readable QStrings in gtest's failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace velvane::test {

// Answers questions from a queue and records everything it was told or asked.
class ScriptedPrompter : public Prompter {
 public:
  struct Shown {
    QString text;
    bool question;
    Icon icon;
    DefaultAnswer defaultAnswer = DefaultAnswer::No;  // of a question
  };
  std::deque<bool> answers;  // next answers to Confirm; running out fails the test
  std::vector<Shown> shown;

  void Inform(const QString& text, Icon icon) override;
  bool Confirm(const QString& text, DefaultAnswer defaultAnswer) override;
  QStringList Texts() const;
};

// A template of `size` bytes whose every byte differs from its neighbours, so a byte written
// in the wrong place shows.
QByteArray PatternBytes(int size, int seed);

// A DDS file as the converter writes it for 256 x 512 DXT5: header, top level, smaller levels.
QByteArray ValidDds(int seed);

// Writes a file, creating folders above it; fails the test when it cannot.
void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// An application folder with a template, a working bitmap and a stand-in converter, and a
// Downloads folder beside it.
class Sandbox {
 public:
  Sandbox();
  QString appFolder() const;
  QString downloadFolder() const;
  QString postersFolder() const;  // with its trailing separator
  QString appFile(const QString& name) const;
  // The stand-in converter, run as "patcher4 wfx1.bmp dxt5 wfx1.dds", doing `steps` (see
  // tests/standin). Each run appends its arguments and working folder to converter.log in the
  // application folder.
  void SetConverter(const QStringList& steps);
  // A converter that copies `dds` to its output argument.
  void SetConverterWriting(const QByteArray& dds);
  QStringList ConverterRuns() const;
  QStringList PosterFiles() const;  // every file in the posters folder, sorted

 private:
  QTemporaryDir dir_;
};

}  // namespace velvane::test

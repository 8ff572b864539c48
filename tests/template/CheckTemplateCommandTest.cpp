// posterctl check-template, run as the player runs it.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// What a posterctl run left behind. exitCode stays -1 when the run did not end within the wait, so
// a hang or a failed start fails the exit-code checks instead of slipping past them.
struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

// In English, also for a player whose own settings name another language.
Outcome Posterctl(const QStringList& arguments) {
  // "--language en" goes before the caller's arguments, so the English texts expected below hold
  // whatever language the player's own settings name.
  QProcess process;
  process.start(QStringLiteral(POSTERCTL_PATH),
                QStringList{QStringLiteral("--language"), QStringLiteral("en")} + arguments);
  Outcome run;
  // Waits at most 30 seconds. On timeout the outcome keeps -1 and empty output.
  if (!process.waitForFinished(30000)) return run;
  run.exitCode = process.exitCode();
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

TEST(CheckTemplateCommand, PassesTheShippedTemplateAndListsWhereEveryFieldLands) {
  // No file given: the template beside posterctl, which is the shipped one.
  const Outcome run = Posterctl({QStringLiteral("check-template")});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  // Each expected line only has to appear somewhere in standard output, so lines may be added
  // around them.
  for (const char* line :
       {"5  TXTR  0x1C050000", "SlotIdentity     1657..1660     #3 OBJD + 0x5C",
        "PosterNameField  919..969       #2 CTSS + 0x45",
        "Every field lands where it should, and the object's look resolves.",
        "  STR# 0x85 -> CRES velvaneposter01_cres (#7, by name)",
        "  TXMT velvaneposter01_picture_txmt -> TXTR velvaneposter01-picture_txtr (#5, by name)"}) {
    EXPECT_TRUE(run.out.contains(QLatin1String(line))) << line << "\n" << run.out.toStdString();
  }
}

TEST(CheckTemplateCommand, FailsWithOneMessagePerProblem) {
  QFile shipped(QStringLiteral(SHIPPED_TEMPLATE_PATH));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  QByteArray bytes = shipped.readAll();
  // Byte 930 lies inside PosterNameField 919..969, as the listing of the shipped template above
  // gives it. Each of the two damages must be reported on a line of its own, in this order.
  bytes[930] = '\0';
  bytes[1804] = 2;
  QTemporaryDir dir;
  const QString damaged = dir.filePath(QStringLiteral("damaged.package"));
  QFile out(damaged);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
  // Closing flushes the bytes to disk before posterctl opens the file.
  out.close();

  const Outcome run = Posterctl({QStringLiteral("check-template"), damaged});
  EXPECT_EQ(run.exitCode, 1);
  // SkipEmptyParts drops the empty piece after the final newline, so the count equals the number
  // of reported problems.
  const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2) << run.err.toStdString();
  EXPECT_TRUE(lines[0].contains(QLatin1String("NUL at byte 930")));
  EXPECT_TRUE(lines[1].contains(QLatin1String("byte 1804, is 2")));
}

TEST(CheckTemplateCommand, FailsOnAFileThatCannotBeRead) {
  QTemporaryDir dir;
  // The folder exists but the file does not. The message must still name the file it could not
  // read.
  const Outcome run =
      Posterctl({QStringLiteral("check-template"), dir.filePath(QStringLiteral("none.package"))});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(QLatin1String("none.package"))) << run.err.toStdString();
}

}  // namespace

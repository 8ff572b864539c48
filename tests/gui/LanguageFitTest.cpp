// The windows in each language the program carries: every caption fits its control, and the
// pictures with words are the language's own.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <memory>

#include "GuiTestSupport.h"
#include "app/ArtworkTexts.h"
#include "app/Controls.h"
#include "app/FitDialog.h"
#include "app/GameChoiceDialog.h"
#include "app/MainWindow.h"
#include "app/PosterManagerWindow.h"
#include "picture/PictureFit.h"

using namespace velvane;
using namespace velvane::test;

namespace {

// Where each language's pictures were drawn: the texts file beside them says with which words.
const QString kAssets = QStringLiteral(VELVANE_ASSETS);
const QString kFixture = QStringLiteral(FIXTURE);
const QString kTextsFile = QStringLiteral("artwork-texts.json");

// The text as a button shows it: "&&" is "&", a single "&" marks the mnemonic and takes no room.
QString Shown(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// Where a control's caption goes and how much room it needs there.
struct Caption {
  QString text;
  QRect area;  // the part of the control the text may take, in the control's coordinates
  Qt::Alignment alignment;
  QSize needed;
};

QSize PlainSize(const QFontMetrics& metrics, const QString& text) {
  int width = 0;
  const QStringList lines = text.split(u'\n');
  for (const QString& line : lines) width = qMax(width, metrics.horizontalAdvance(line));
  return {width, metrics.size(0, text).height()};
}

Caption LabelCaption(const QLabel& label) {
  const QFontMetrics metrics(label.font());
  Caption caption{label.text(),
                  label.contentsRect(),
                  QStyle::visualAlignment(label.layoutDirection(), label.alignment()),
                  {}};
  const int margin = label.margin();
  caption.area.adjust(margin, margin, -margin, -margin);
  // As QLabel indents: half an "x" inside a frame unless an indent is set.
  int indent = label.indent();
  if (indent < 0) indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 : 0;
  if (caption.alignment & Qt::AlignLeft) caption.area.setLeft(caption.area.left() + indent);
  if (caption.alignment & Qt::AlignRight) caption.area.setRight(caption.area.right() - indent);
  if (caption.alignment & Qt::AlignTop) caption.area.setTop(caption.area.top() + indent);
  if (caption.alignment & Qt::AlignBottom) caption.area.setBottom(caption.area.bottom() - indent);

  const bool rich = label.textFormat() == Qt::RichText ||
                    (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
  if (rich) {
    QTextDocument document;
    document.setDefaultFont(label.font());
    document.setDocumentMargin(0);
    document.setHtml(label.text());
    if (label.wordWrap()) document.setTextWidth(caption.area.width());
    caption.needed = document.size().toSize();
    if (!label.wordWrap()) caption.needed.setWidth(qCeil(document.idealWidth()));
  } else if (label.wordWrap()) {
    // A word longer than the width stays whole and shows as a wider box.
    caption.needed = metrics
                         .boundingRect(QRect(0, 0, caption.area.width(), 1 << 20),
                                       int(caption.alignment) | Qt::TextWordWrap, label.text())
                         .size();
  } else {
    caption.needed = PlainSize(metrics, label.text());
  }
  return caption;
}

Caption ButtonCaption(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  Caption caption{Shown(button.text()), {}, Qt::AlignCenter, {}};
  caption.needed = PlainSize(QFontMetrics(button.font()), caption.text);
  QStyle* style = button.style();
  if (qobject_cast<const QCheckBox*>(&button)) {
    caption.area = style->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
    caption.alignment = Qt::AlignLeft | Qt::AlignVCenter;
  } else if (qobject_cast<const QRadioButton*>(&button)) {
    caption.area = style->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    caption.alignment = Qt::AlignLeft | Qt::AlignVCenter;
  } else {
    const auto* push = qobject_cast<const QPushButton*>(&button);
    if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
    caption.area = style->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  }
  // The icon stands before the text with 4 pixels between, as Qt's styles draw a label.
  if (!button.icon().isNull()) caption.needed.rwidth() += button.iconSize().width() + 4;
  caption.alignment = QStyle::visualAlignment(button.layoutDirection(), caption.alignment);
  return caption;
}

// Every caption of `window` that does not fit its control, one sentence each. A caption fits
// when the box of its text, placed as the control aligns it, lies inside the control's text
// area and clear of the other controls that start to its right on the same rows (a price box
// over the end of its label hides what it covers). Controls wholly outside the window are
// never seen and are passed over.
QStringList Misfits(QWidget& window, const QString& language) {
  QStringList misfits;
  const QRect windowRect = window.rect();
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    Caption caption;
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
      caption = LabelCaption(*label);
    } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
      caption = ButtonCaption(*button);
    } else {
      continue;
    }
    if (caption.text.isEmpty()) continue;
    if (!QRect(widget->mapTo(&window, QPoint()), widget->size()).intersects(windowRect)) continue;

    const QRect& area = caption.area;
    const QSize needed = caption.needed;
    QRect text(QPoint(), needed);
    text.moveLeft(caption.alignment & Qt::AlignRight ? area.right() + 1 - needed.width()
                  : caption.alignment & Qt::AlignHCenter
                      ? area.left() + (area.width() - needed.width()) / 2
                      : area.left());
    text.moveTop(caption.alignment & Qt::AlignBottom ? area.bottom() + 1 - needed.height()
                 : caption.alignment & Qt::AlignVCenter
                     ? area.top() + (area.height() - needed.height()) / 2
                     : area.top());
    int right = area.right() + 1;
    QString coveredBy;
    if (QWidget* parent = widget->parentWidget()) {
      for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == widget || other->isHidden() || other->isWindow()) continue;
        const QRect theirs = other->geometry().translated(-widget->pos());
        const bool sameRows = theirs.top() <= text.bottom() && theirs.bottom() >= text.top();
        if (sameRows && theirs.left() > area.left() && theirs.left() < right) {
          right = theirs.left();
          coveredBy = other->objectName();
        }
      }
    }
    const bool fits = text.left() >= area.left() && text.right() < right &&
                      text.top() >= area.top() && text.bottom() <= area.bottom();
    if (!fits) {
      misfits << QStringLiteral("%1: %2/%3: \"%4\" needs %5 x %6 px, has %7 x %8 px%9")
                     .arg(language, window.objectName(),
                          widget->objectName().isEmpty()
                              ? QStringLiteral("(a %1)").arg(widget->metaObject()->className())
                              : widget->objectName(),
                          caption.text)
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(right - area.left())
                     .arg(area.height())
                     .arg(coveredBy.isEmpty() ? QString()
                                              : QStringLiteral(" (up to %1)").arg(coveredBy));
    }
  }
  return misfits;
}

// The resource path of an artwork picture: ":/art/import-button.jpg" for "import-button".
QString PicturePath(const QString& folder, const QString& picture) {
  const QStringList names = QDir(folder).entryList({picture + QStringLiteral(".*")});
  return names.size() == 1 ? folder + QLatin1Char('/') + names.first() : QString();
}

QByteArray EnglishPicture(const QString& path) {
  const QResource resource(path, QLocale::c());
  return resource.uncompressedData();
}

QByteArray PictureAsTheProgramReadsIt(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class LanguageFitTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void captionsFit_data();
  void captionsFit();
  void artworkIsTheLanguages_data();
  void artworkIsTheLanguages();
  void aCaptionTooLongIsNamed();

 private:
  void Languages();
  void Install();
  std::unique_ptr<QTranslator> translator_;
};

// English, every translation the program carries, and the test's own small one.
void LanguageFitTest::Languages() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("translation");  // empty: English, none installed
  QTest::addColumn<QString>("artFolder");    // where make-artwork.py drew the language's pictures
  QTest::addColumn<QString>("artResource");  // where the program finds them

  const QString art = QStringLiteral(":/art");
  QTest::newRow("en") << QStringLiteral("en") << QString() << QString() << art;
  const QDir translations(QStringLiteral(":/translations"));
  const QStringList files = translations.entryList({QStringLiteral("velvane_*.qm")}, QDir::Files);
  if (files.isEmpty()) {
    qInfo(
        "The program carries no translation yet (:/translations is empty): English and the "
        "test's own language alone.");
  }
  for (const QString& file : files) {
    const QString code = file.mid(8, file.size() - 8 - 3);
    QTest::newRow(qPrintable(code))
        << code << translations.filePath(file) << kAssets + QStringLiteral("/l10n/") + code << art;
  }
#ifdef FIXTURE_TRANSLATION
  QTest::newRow("eo (the test's own)")
      << QStringLiteral("eo") << QStringLiteral(":/fixture/velvane_eo.qm")
      << kFixture + QStringLiteral("/l10n/eo") << QStringLiteral(":/fixture-art");
#else
  qInfo(
      "Qt's lrelease was not found when this test was built: the test's own language is left "
      "out.");
#endif
}

// The language of the row, as the program installs it: its translator, and QLocale's default,
// by which Qt's resources give the language's pictures.
void LanguageFitTest::Install() {
  QFETCH(QString, language);
  QFETCH(QString, translation);
  QLocale::setDefault(QLocale(language));
  if (translation.isEmpty()) return;
  translator_ = std::make_unique<QTranslator>();
  QVERIFY2(translator_->load(translation), qPrintable(translation));
  QCoreApplication::installTranslator(translator_.get());
}

void LanguageFitTest::init() {
  // A picture read in another language is not the one to show in this one.
  QPixmapCache::clear();
}

void LanguageFitTest::cleanup() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_.reset();
  QLocale::setDefault(QLocale(QLocale::English));
}

void LanguageFitTest::captionsFit_data() { Languages(); }

// Widths mean something only in the layout's font or its metric twins (Controls.cpp's
// LayoutFont); a machine with neither (Qt for Windows under Wine has no fonts at all) would
// measure another design. Why the captions cannot be measured here; empty when they can.
static QString WhyCaptionsCannotBeMeasured() {
  const QString family = QFontInfo(LayoutFont(QStringLiteral("Arial"), 8.25, true)).family();
  if (QStringList{"Arial", "Liberation Sans", "Arimo"}.contains(family)) return {};
  return QStringLiteral(
             "the layout's font, Arial, and its metric twins are missing here (%1 "
             "stands in): the room of the captions is not measured")
      .arg(family.isEmpty() ? QStringLiteral("no font at all") : family);
}

void LanguageFitTest::captionsFit() {
  QFETCH(QString, language);
  if (const QString why = WhyCaptionsCannotBeMeasured(); !why.isEmpty()) QSKIP(qPrintable(why));
  Install();
  Workbench bench;
  // Two copies of the game, so the button that chooses between them is there to measure.
  std::vector<FoundGame> games(2);
  GameChoiceDialog neverAsked;  // neither copy has run: start-up asks nothing
  MainWindowContext context = bench.Context();
  context.games = &games;
  context.gameQuestion = &neverAsked;
  MainWindow mainWindow(context);
  PosterManagerWindow manager(bench.prompter, [&bench] { return bench.downloadFolder(); });
  const QString photo = bench.WritePicture("photo.bmp", 1024, 768, Qt::green);
  FitDialog fitDialog({photo, {1024, 768}, false, fittext::Question({1024, 768})});
  QStringList misfits;
  for (QWidget* window : std::initializer_list<QWidget*>{&mainWindow, &manager, &fitDialog}) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    misfits += Misfits(*window, language);
  }
  QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
}

// Each picture with words in the row's language: its own where a text of it is translated,
// drawn with the translation as it stands (make-artwork.py's texts file says with which
// words), and the English one where none is.
void LanguageFitTest::artworkIsTheLanguages_data() { Languages(); }

void LanguageFitTest::artworkIsTheLanguages() {
  QFETCH(QString, language);
  QFETCH(QString, artFolder);
  QFETCH(QString, artResource);
  Install();

  QJsonObject drawn;
  QFile textsFile(artFolder + QLatin1Char('/') + kTextsFile);
  if (!artFolder.isEmpty() && textsFile.open(QIODevice::ReadOnly)) {
    drawn = QJsonDocument::fromJson(textsFile.readAll())[QStringLiteral("texts")].toObject();
  }
  const QString redraw =
      QStringLiteral("; run scripts/make-artwork.py --language %1 and build again").arg(language);

  QMap<QString, bool> translatedPictures;  // picture -> a text of it is translated
  for (const artwork::ArtworkText& text : artwork::ArtworkTexts()) {
    const QString english = QString::fromUtf8(text.text);
    const QString translated = artwork::Translated(text);
    translatedPictures[QString::fromLatin1(text.picture)] |= translated != english;
    if (translated == english) continue;
    QVERIFY2(drawn.value(english).toString() == translated,
             qPrintable(QStringLiteral("%1: \"%2\" is translated \"%3\", but its picture was "
                                       "drawn with \"%4\"%5")
                            .arg(language, english, translated,
                                 drawn.value(english).toString(english), redraw)));
  }
  for (auto picture = translatedPictures.cbegin(); picture != translatedPictures.cend();
       ++picture) {
    const QString path = PicturePath(artResource, picture.key());
    QVERIFY2(!path.isEmpty(), qPrintable(picture.key()));
    const QByteArray english = EnglishPicture(path);
    const QByteArray shown = PictureAsTheProgramReadsIt(path);
    QVERIFY2(!english.isEmpty() && !shown.isEmpty(), qPrintable(path));
    if (picture.value()) {
      QVERIFY2(
          shown != english,
          qPrintable(QStringLiteral("%1: %2 shows English words%3").arg(language, path, redraw)));
      QVERIFY2(!QImage::fromData(shown).isNull(), qPrintable(path));
    } else {
      QVERIFY2(shown == english,
               qPrintable(QStringLiteral("%1: %2 is drawn for words no longer translated%3")
                              .arg(language, path, redraw)));
    }
  }
}

// The check itself on the main window: a price label longer than the room left of the price
// box is named with its room, as is a wrapped text higher than its label.
void LanguageFitTest::aCaptionTooLongIsNamed() {
  if (const QString why = WhyCaptionsCannotBeMeasured(); !why.isEmpty()) QSKIP(qPrintable(why));
  Workbench bench;
  MainWindow form(bench.Context());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(Misfits(form, "en"), QStringList());

  auto* price = Control<QLabel>(form, "Label7");
  price->setText("Price of the poster");  // the label is 73 wide, the price box starts at 40
  const int needed = QFontMetrics(price->font()).horizontalAdvance(price->text());
  QCOMPARE(
      Misfits(form, "xx"),
      QStringList(QStringLiteral("xx: MainWindow/Label7: \"Price of the poster\" needs %1 x %2 "
                                 "px, has 40 x 17 px (up to Text3)")
                      .arg(needed)
                      .arg(QFontMetrics(price->font()).size(0, price->text()).height())));
  price->setText("Price");

  auto* name = Control<QLabel>(form, "Label3");
  name->setWordWrap(true);
  name->setText("The name of the poster as the game shows it");
  const QStringList misfits = Misfits(form, "xx");
  QCOMPARE(misfits.size(), 1);
  QVERIFY2(misfits.first().startsWith("xx: MainWindow/Label3: \"The name of the poster as the game "
                                      "shows it\" needs "),
           qPrintable(misfits.first()));
  QVERIFY2(misfits.first().endsWith("has 129 x 17 px"), qPrintable(misfits.first()));
}

QTEST_MAIN(LanguageFitTest)
#include "LanguageFitTest.moc"

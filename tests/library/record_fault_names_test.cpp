#include "library/record_soundness.h"
#include "library/raw_record.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

using namespace orvan;

namespace {

// Stands for a loaded English .qm holding the two texts of the message below.
class FakeEnglish : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("RecordSoundness")) return {};
        const QString s = QString::fromUtf8(source);
        if (s == QStringLiteral("全角の太字")) return QStringLiteral("Full-width bold");
        if (s == QStringLiteral("「%1」の値 %2 が 0 でも 1 でもありません。"))
            return QStringLiteral("The value %2 of \"%1\" is neither 0 nor 1.");
        return {};
    }
    bool isEmpty() const override { return false; }
};

QString FaultOf(const RawRecord& r) {
    return RecordFault(std::span(reinterpret_cast<const std::uint8_t*>(r.bytes.constData()),
                                 std::size_t(r.bytes.size())));
}

// The field names live in a table of untranslated texts; the message must show the
// translated name, not the Japanese key.
TEST(RecordFaultNames, AFieldNameIsShownInTheLoadedLanguage) {
    const RawRecord bad = PlainRawRecord().Byte(16891, 2);  // full-width bold, neither 0 nor 1
    EXPECT_EQ(FaultOf(bad), QStringLiteral("「全角の太字」の値 2 が 0 でも 1 でもありません。"));

    FakeEnglish english;
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    const QString translated = FaultOf(bad);
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(translated, QStringLiteral("The value 2 of \"Full-width bold\" is neither 0 nor 1."));
}

}  // namespace

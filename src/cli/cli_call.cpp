/*
 * Parses arguments into a CliCall in one pass: an optional leading --dir, then the command (with
 * --help, -h and --version mapped to commands), then the positional input or name some commands
 * need, then options. Each option is accepted only for the commands tested beside it. Anything
 * else, a missing value or a malformed value throws UsageError with a translated message.
 * Requirements that span options, for render and stamp, are checked after the loop.
 */
#include "cli/cli_call.h"

#include "cli/usage_error.h"
#include "model/seal_size.h"
#include "output/output_options.h"
#include "output/pressed_look_text.h"

#include <QCoreApplication>

namespace orvan::cli {
namespace {

// Names accepted as commands once the aliases are mapped; anything outside this list throws.
const QStringList kCommands = {"help",   "version", "where",  "fonts", "list",  "show",
                               "layout", "render",  "save",   "delete", "stamp"};

// Commands that build a seal design and so accept SOURCE, --set, --size-mm and --date.
bool TakesSource(const QString& c) {
    return c == "show" || c == "layout" || c == "render" || c == "save" || c == "stamp";
}

// "0.8" or "80%".
std::optional<double> Opacity(const QString& text) {
    // '80%' becomes 0.8, '0.8' stays 0.8, and '150%' gives 1.5, which is refused.
    QString t = text.trimmed();
    const bool percent = t.endsWith(QLatin1Char('%'));
    if (percent) t.chop(1);
    bool ok = false;
    double v = t.toDouble(&ok);
    if (percent) v /= 100;
    // The negated range test is also true for NaN, so NaN is refused too.
    if (!ok || !(v >= 0 && v <= 1)) return std::nullopt;
    return v;
}

}  // namespace

CliCall ParseCliCall(const QStringList& args, const QString& defaultDir) {
    CliCall call;
    call.Dir = defaultDir;
    qsizetype i = 0;
    // Advances i onto the option's value and returns it; the loop's ++i then moves past it. It
    // throws when the option is the last argument.
    auto value = [&](const QString& option) {
        if (i + 1 >= args.size())
            //: %1 is an option of the command line, e.g. --out.
            throw UsageError(
                QCoreApplication::translate("CliCall", "%1 には値が必要です").arg(option));
        return args[++i];
    };
    // --dir counts only as the very first argument; later on it falls to the unknown-argument
    // error.
    if (i < args.size() && args[i] == "--dir") {
        call.Dir = value("--dir");
        // Steps past the value, since value left i on it.
        ++i;
    }
    if (i >= args.size())
        throw UsageError(QCoreApplication::translate("CliCall", "コマンドがありません"));
    // The command must come right after --dir, so 'orvan-cli --record 0 render' is refused as an
    // unknown command '--record'.
    call.Command = args[i++];
    // The options every command-line program answers.
    if (call.Command == "--help" || call.Command == "-h") call.Command = QStringLiteral("help");
    if (call.Command == "--version") call.Command = QStringLiteral("version");
    if (!kCommands.contains(call.Command))
        throw UsageError(
            QCoreApplication::translate("CliCall", "不明なコマンドです: %1").arg(call.Command));

    // IN.pdf is taken only as the next positional argument; a leading '--' means none was given,
    // and the final check then requires --batch.
    if (call.Command == "stamp" && i < args.size() && !args[i].startsWith("--"))
        call.Input = args[i++];
    if (call.Command == "save" || call.Command == "delete") {
        // The name must directly follow the command and must not look like an option, so 'save
        // --record 1' throws.
        if (i >= args.size() || args[i].startsWith("--"))
            //: %1 is the command: save or delete.
            throw UsageError(
                QCoreApplication::translate("CliCall", "%1 には名前が必要です").arg(call.Command));
        call.Name = args[i++];
        // An explicit empty argument passes the dash test but is still refused.
        if (call.Name.isEmpty())
            throw UsageError(QCoreApplication::translate("CliCall", "名前が空です"));
    }

    // Guards against a second SOURCE: '--last --record 2' throws at --record.
    bool sourceGiven = false;
    auto setSource = [&](SourceKind kind) {
        if (!TakesSource(call.Command))
            //: %1 is a command of the command line; SOURCE stands for --record, --name or --last.
            throw UsageError(QCoreApplication::translate("CliCall", "%1 に SOURCE は指定できません")
                                 .arg(call.Command));
        if (sourceGiven)
            throw UsageError(
                QCoreApplication::translate("CliCall", "SOURCE は一つだけ指定してください"));
        sourceGiven = true;
        call.Source = kind;
    };
    for (; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "--record") {
            // setSource runs before the value is read, so '--record' on a non-source command
            // reports the SOURCE error, not a missing value.
            setSource(SourceKind::Record);
            const QString n = value(a);
            bool ok = false;
            call.RecordNumber = n.toInt(&ok);
            // Record numbers count from 0; negative or non-numeric text throws.
            if (!ok || call.RecordNumber < 0)
                throw UsageError(
                    QCoreApplication::translate("CliCall", "レコード番号が正しくありません: %1")
                        .arg(n));
        } else if (a == "--name") {
            setSource(SourceKind::Name);
            call.RecordName = value(a);
        } else if (a == "--last") {
            setSource(SourceKind::Last);
        } else if (a == "--set" && TakesSource(call.Command)) {
            const QString s = value(a);
            const qsizetype eq = s.indexOf('=');
            // eq <= 0 refuses both a missing '=' and an empty FIELD. VALUE may be empty or contain
            // '=': 'A=b=c' sets A to 'b=c'.
            if (eq <= 0)
                throw UsageError(
                    QCoreApplication::translate("CliCall", "--set は FIELD=VALUE の形です: %1")
                        .arg(s));
            // Sets keeps the given order and any duplicates; nothing is merged here.
            call.Sets.append({s.left(eq), s.mid(eq + 1)});
        } else if (a == "--out" && (call.Command == "render" || call.Command == "stamp")) {
            call.Out = value(a);
        } else if (a == "--type" && call.Command == "render") {
            call.Type = value(a);
            // Only checked against the known kind names; Type keeps the text as given.
            if (!OutputKindByName(call.Type))
                //: %1 lists the output types the option takes (bmp, png, ...).
                throw UsageError(QCoreApplication::translate("CliCall", "--type は %1 のどれかです")
                                     .arg(OutputKindNames().join(QStringLiteral(", "))));
        } else if (a == "--dpi" && call.Command == "render") {
            const QString d = value(a);
            bool ok = false;
            call.Dpi = d.toInt(&ok);
            // 0 is the unset default, so a given value must lie in 1..kMaxDpi.
            if (!ok || call.Dpi < 1 || call.Dpi > kMaxDpi)
                throw UsageError(
                    //: %1 is the largest value taken, %2 the value given.
                    QCoreApplication::translate("CliCall", "--dpi は 1 から %1 の整数です: %2")
                        .arg(kMaxDpi)
                        .arg(d));
        } else if (a == "--antialias" && call.Command == "render") {
            call.Antialias = true;
        } else if (a == "--effect" && (call.Command == "render" || call.Command == "stamp")) {
            const QString e = value(a);
            QString why;
            const std::optional<TPressedLook> look = ParsePressedLook(e, &why);
            // why carries the parser's reason behind an untranslated option prefix.
            if (!look) throw UsageError(QStringLiteral("--effect: %1").arg(why));
            // A later --effect replaces an earlier one whole.
            call.Look = *look;
        } else if (a == "--pattern" && call.Command == "stamp") {
            const QString p = value(a);
            if (p != QLatin1String("one") && p != QLatin1String("each"))
                throw UsageError(
                    QCoreApplication::translate("CliCall", "--pattern は one か each です: %1")
                        .arg(p));
            // 'one' leaves the default false; only 'each' sets it.
            call.PatternPerPage = p == QLatin1String("each");
        } else if (a == "--size-mm" && TakesSource(call.Command)) {
            call.SizeMm = value(a);
            // Only validated here; SizeMm keeps the text as given.
            if (!ParseSizeMm(call.SizeMm))
                throw UsageError(
                    QCoreApplication::translate("CliCall", "--size-mm は V か VxH（mm）です: %1")
                        .arg(call.SizeMm));
        } else if (a == "--date" && TakesSource(call.Command)) {
            const QString d = value(a);
            call.Date = ParseDate(d);
            // nullopt is also the 'today' state, so a bad date must be refused here rather than
            // left unset.
            if (!call.Date)
                throw UsageError(QCoreApplication::translate(
                                     "CliCall", "--date は YYYY-MM-DD の形の日付です: %1")
                                     .arg(d));
        } else if (a == "--batch" && (call.Command == "render" || call.Command == "stamp")) {
            call.Batch = value(a);
        } else if (a == "--page" && call.Command == "stamp") {
            const QString p = value(a);
            const std::optional<TPageSelection> pages = ParsePageSelection(p);
            if (!pages)
                throw UsageError(
                    QCoreApplication::translate(
                        "CliCall", "--page は N, first, last, all か 1,3-5 の形です: %1")
                        .arg(p));
            call.Pages = *pages;
        } else if (a == "--at" && call.Command == "stamp") {
            const QString at = value(a);
            const std::optional<TStampOffset> offset = ParseStampOffset(at);
            if (!offset)
                throw UsageError(
                    QCoreApplication::translate("CliCall", "--at は X,Y（mm、0 以上の数）です: %1")
                        .arg(at));
            // --at and --from fill separate Placement fields, so their order does not matter.
            call.Placement.XMm = offset->XMm;
            call.Placement.YMm = offset->YMm;
        } else if (a == "--from" && call.Command == "stamp") {
            const QString from = value(a);
            const std::optional<TStampCorner> corner = StampCornerByName(from);
            if (!corner)
                //: %1 lists the corners the option takes, %2 is the value given.
                throw UsageError(
                    QCoreApplication::translate("CliCall", "--from は %1 のどれかです: %2")
                        .arg(StampCornerNames().join(QStringLiteral(", ")), from));
            call.Placement.Corner = *corner;
        } else if (a == "--opacity" && call.Command == "stamp") {
            const QString o = value(a);
            const std::optional<double> opacity = Opacity(o);
            if (!opacity)
                throw UsageError(
                    QCoreApplication::translate(
                        "CliCall", "--opacity は 0 から 1（または 0% から 100%）です: %1")
                        .arg(o));
            // Stores the fraction whichever form was given, so '80%' and '0.8' both store 0.8.
            call.Placement.Opacity = *opacity;
        } else if (a == "--no-multiply" && call.Command == "stamp") {
            call.Placement.Multiply = false;
        } else if (a == "--password" && call.Command == "stamp") {
            call.Password = value(a);
        } else if (a == "--allow-breaking-signature" && call.Command == "stamp") {
            call.AllowBreakingSignature = true;
        } else if (a == "--overwrite" && call.Command == "stamp") {
            call.Overwrite = true;
        } else {
            throw UsageError(QCoreApplication::translate("CliCall", "不明な引数です: %1").arg(a));
        }
    }
    // Required options are checked after the loop, so --out may appear anywhere on the line.
    if (call.Command == "render" && call.Out.isEmpty())
        throw UsageError(
            QCoreApplication::translate("CliCall", "render には --out FILE が必要です"));
    if (call.Command == "stamp") {
        // Exactly one of IN.pdf and --batch: both empty or both given throws.
        if (call.Input.isEmpty() == call.Batch.isEmpty())
            throw UsageError(QCoreApplication::translate(
                "CliCall", "stamp には IN.pdf か --batch FILES のどちらか一つが必要です"));
        if (call.Out.isEmpty())
            throw UsageError(
                QCoreApplication::translate("CliCall", "stamp には --out OUT.pdf が必要です"));
    }
    return call;
}

}  // namespace orvan::cli

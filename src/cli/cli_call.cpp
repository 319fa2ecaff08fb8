#include "cli/cli_call.h"

#include "cli/usage_error.h"

namespace orvan::cli {
namespace {

const QStringList kCommands = {"fonts", "list", "show", "layout", "render", "save", "delete"};

bool TakesSource(const QString& c) {
    return c == "show" || c == "layout" || c == "render" || c == "save";
}

}  // namespace

QString UsageText() {
    return QStringLiteral(
        "使い方:\n"
        "  orvan-cli [--dir DIR] fonts\n"
        "  orvan-cli [--dir DIR] list\n"
        "  orvan-cli [--dir DIR] show   [SOURCE] [--set FIELD=VALUE]...\n"
        "  orvan-cli [--dir DIR] layout [SOURCE] [--set FIELD=VALUE]...\n"
        "  orvan-cli [--dir DIR] render [SOURCE] [--set FIELD=VALUE]... --out FILE "
        "[--type bmp|png|png-transparent] [--batch NAMES]\n"
        "  orvan-cli [--dir DIR] save   NAME [SOURCE] [--set FIELD=VALUE]...\n"
        "  orvan-cli [--dir DIR] delete NAME\n"
        "SOURCE: --record N | --name NAME | --last\n");
}

TCliCall ParseCliCall(const QStringList& args, const QString& defaultDir) {
    TCliCall call;
    call.Dir = defaultDir;
    qsizetype i = 0;
    auto value = [&](const QString& option) {
        if (i + 1 >= args.size())
            throw UsageError(QStringLiteral("%1 には値が必要です").arg(option));
        return args[++i];
    };
    if (i < args.size() && args[i] == "--dir") {
        call.Dir = value("--dir");
        ++i;
    }
    if (i >= args.size()) throw UsageError(QStringLiteral("コマンドがありません"));
    call.Command = args[i++];
    if (!kCommands.contains(call.Command))
        throw UsageError(QStringLiteral("不明なコマンドです: %1").arg(call.Command));

    if (call.Command == "save" || call.Command == "delete") {
        if (i >= args.size() || args[i].startsWith("--"))
            throw UsageError(QStringLiteral("%1 には名前が必要です").arg(call.Command));
        call.Name = args[i++];
        if (call.Name.isEmpty()) throw UsageError(QStringLiteral("名前が空です"));
    }

    bool sourceGiven = false;
    auto setSource = [&](SourceKind kind) {
        if (!TakesSource(call.Command))
            throw UsageError(QStringLiteral("%1 に SOURCE は指定できません").arg(call.Command));
        if (sourceGiven) throw UsageError(QStringLiteral("SOURCE は一つだけ指定してください"));
        sourceGiven = true;
        call.Source = kind;
    };
    for (; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "--record") {
            setSource(SourceKind::Record);
            const QString n = value(a);
            bool ok = false;
            call.RecordNumber = n.toInt(&ok);
            if (!ok || call.RecordNumber < 0)
                throw UsageError(QStringLiteral("レコード番号が正しくありません: %1").arg(n));
        } else if (a == "--name") {
            setSource(SourceKind::Name);
            call.RecordName = value(a);
        } else if (a == "--last") {
            setSource(SourceKind::Last);
        } else if (a == "--set" && TakesSource(call.Command)) {
            const QString s = value(a);
            const qsizetype eq = s.indexOf('=');
            if (eq <= 0) throw UsageError(QStringLiteral("--set は FIELD=VALUE の形です: %1").arg(s));
            call.Sets.append({s.left(eq), s.mid(eq + 1)});
        } else if (a == "--out" && call.Command == "render") {
            call.Out = value(a);
        } else if (a == "--type" && call.Command == "render") {
            call.Type = value(a);
            if (call.Type != "bmp" && call.Type != "png" && call.Type != "png-transparent")
                throw UsageError(QStringLiteral("--type は bmp, png, png-transparent のどれかです"));
        } else if (a == "--batch" && call.Command == "render") {
            call.Batch = value(a);
        } else {
            throw UsageError(QStringLiteral("不明な引数です: %1").arg(a));
        }
    }
    if (call.Command == "render" && call.Out.isEmpty())
        throw UsageError(QStringLiteral("render には --out FILE が必要です"));
    return call;
}

}  // namespace orvan::cli

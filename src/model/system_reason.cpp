#include "model/system_reason.h"

#include <cerrno>
#include <cstring>

namespace orvan {

QString SystemReason(int errorNumber) {
    switch (errorNumber) {
        case ENOENT: return QStringLiteral("ファイルまたはフォルダーが見つかりません。");
        case EACCES:
        case EPERM: return QStringLiteral("アクセスが拒否されました。");
        case ENOSPC: return QStringLiteral("ディスクの空き領域が不足しています。");
        case EDQUOT: return QStringLiteral("ディスクの使用量が上限に達しました。");
        case EROFS: return QStringLiteral("読み取り専用の場所には書き込めません。");
        case EISDIR: return QStringLiteral("ファイルではなくフォルダーです。");
        case ENOTDIR: return QStringLiteral("パスの途中にフォルダーではないものがあります。");
        case ENAMETOOLONG: return QStringLiteral("ファイル名が長すぎます。");
        case EMFILE:
        case ENFILE: return QStringLiteral("開いているファイルが多すぎます。");
        case EFBIG: return QStringLiteral("ファイルが大きすぎます。");
        case EIO: return QStringLiteral("入出力エラーが発生しました。");
        case EBUSY:
        case ETXTBSY: return QStringLiteral("ファイルが使用中です。");
        case ELOOP: return QStringLiteral("シンボリックリンクが多すぎます。");
        default:
            return QStringLiteral("システムエラー %1（%2）")
                .arg(errorNumber)
                .arg(QString::fromLocal8Bit(std::strerror(errorNumber)));
    }
}

}  // namespace orvan

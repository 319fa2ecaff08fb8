/*
 * Turns an errno value into a one-line, translatable Japanese reason for an error box. A switch
 * gives fixed wording for common file-system causes, and codes a user would see as the same cause
 * share one text (EACCES with EPERM, EMFILE with ENFILE, EBUSY with ETXTBSY). Every other number
 * falls to a generic text.
 */
#include "model/system_reason.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace orvan {

// Each call looks its text up under the SystemReason context, so the wording follows whichever
// translation is installed at that moment.
QString SystemReason(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
            return QCoreApplication::translate("SystemReason",
                                               "ファイルまたはフォルダーが見つかりません。");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("SystemReason", "アクセスが拒否されました。");
        case ENOSPC:
            return QCoreApplication::translate("SystemReason",
                                               "ディスクの空き領域が不足しています。");
        case EDQUOT:
            return QCoreApplication::translate("SystemReason",
                                               "ディスクの使用量が上限に達しました。");
        case EROFS:
            return QCoreApplication::translate("SystemReason",
                                               "読み取り専用の場所には書き込めません。");
        case EISDIR:
            return QCoreApplication::translate("SystemReason", "ファイルではなくフォルダーです。");
        case ENOTDIR:
            return QCoreApplication::translate("SystemReason",
                                               "パスの途中にフォルダーではないものがあります。");
        case ENAMETOOLONG:
            return QCoreApplication::translate("SystemReason", "ファイル名が長すぎます。");
        case EMFILE:
        case ENFILE:
            return QCoreApplication::translate("SystemReason", "開いているファイルが多すぎます。");
        case EFBIG:
            return QCoreApplication::translate("SystemReason", "ファイルが大きすぎます。");
        case EIO:
            return QCoreApplication::translate("SystemReason", "入出力エラーが発生しました。");
        case EBUSY:
        case ETXTBSY:
            return QCoreApplication::translate("SystemReason", "ファイルが使用中です。");
        case ELOOP:
            return QCoreApplication::translate("SystemReason", "シンボリックリンクが多すぎます。");
        // For a number with no case above, the text keeps both the number and strerror's
        // description of it, read in the local 8-bit encoding, so an unlisted cause can still be
        // told apart.
        default:
            return QCoreApplication::translate("SystemReason", "システムエラー %1（%2）")
                .arg(errorNumber)
                .arg(QString::fromLocal8Bit(std::strerror(errorNumber)));
    }
}

}  // namespace orvan

#include "payslips/service/payslip_error_message.h"

QString PayslipErrorMessage(const QString &code)
{
    if (code == QLatin1String("mail_unavailable"))
        return QStringLiteral("系统发件邮箱尚未配置、未验证或当前账号无发信权限。");
    if (code.startsWith(QLatin1String("session_")) || code == QLatin1String("client_unavailable"))
        return QStringLiteral("账号会话已变化，请恢复登录后查询原任务。");
    if (code == QLatin1String("recovery_budget_exhausted"))
        return QStringLiteral("本次自动恢复已达到上限，原任务标识已保留，请稍后查询，暂勿重新发送。");
    if (code.startsWith(QLatin1String("recovery_")))
        return QStringLiteral("无法安全恢复原工资条任务，请保留当前记录并联系管理员核对，暂勿重新发送。（%1）").arg(code);
    if (code == QLatin1String("no_recovery_record"))
        return QStringLiteral("当前账号没有可恢复的工资条任务。");
    if (code == QLatin1String("original_draft_required"))
        return QStringLiteral("请重新导入原工资表，并预览确认同一批次后再重试。");
    if (code == QLatin1String("original_draft_mismatch"))
        return QStringLiteral("当前原稿与上次任务不一致。请核对原批显示名称、发件版本、收件人、邮件内容和附件，原任务仍保留且不会重新发送。");
    if (code == QLatin1String("pending_operation"))
        return QStringLiteral("上一次操作结果尚待核对，请先恢复原操作，不能创建替代重试。");
    if (code == QLatin1String("revision_conflict"))
        return QStringLiteral("发送状态已变化，请刷新后重新核对并确认。");
    return QStringLiteral("工资条操作未完成，请核对状态后处理。（%1）").arg(code);
}

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class QWidget;

// The pieces of the reimbursement export before its job: the form values
// kept for the next run, the choice of the header company among several
// buyers, and the notice about other buyers, duplicates and a batch already
// marked as reimbursed. GUI thread only.

// The modal "报销单信息设置" dialog over the eight form keys; true and the
// trimmed texts written when confirmed, else nothing written.
bool EditReimbursementForm(QWidget *parent, QJsonObject &form);

// False only when the user cancelled. One name: taken without a dialog; no
// names: company kept. chosenIndex (optional) is -1 unless a name was chosen.
bool ChooseReimbursementCompany(QWidget *parent, const QStringList &names, const QStringList &labels, QString &company,
                                int *chosenIndex = nullptr);

// Empty when there is nothing to say. companyTaxId is the upper-case compact
// tax id of the chosen company, or empty.
QString BuildReimbursementNotice(const QJsonArray &records, const QString &company, const QString &companyTaxId,
                                 bool reimbursed);

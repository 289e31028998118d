#pragma once

// The transaction pages whose panels the workspace builds into its own
// scenario page (internet labour, vehicle rental, property rental) and the
// borrowed look of the page's widgets that leaving gives back. Private to
// the workspace.

#include <QList>
#include <QString>
#include <QPointer>
#include <QWidget>

class PropertyRentalPanel;
class QPushButton;
class VehicleRentalPanel;
namespace SeveranceUi {
class BorrowedState;
}

struct SmartTaxTransactionPanelHosts {
    // The panels of the page shown; children of the standard form, so they
    // go with it when the page is left.
    QPointer<QWidget> internetLabor;
    QPointer<VehicleRentalPanel> vehicleRental;
    QPointer<PropertyRentalPanel> propertyRental;
    QPointer<SeveranceUi::BorrowedState> vehicleState;
    QPointer<SeveranceUi::BorrowedState> propertyState;
    // The links a page put into the result action row; deleted on leaving.
    QList<QPointer<QPushButton>> links;
};

// The address "查看《住房租赁条例》" opens: the setting
// "smart-tax/housingRentalRegulationUrl", by default the national database
// of laws and regulations.
QString HousingRentalRegulationUrl();

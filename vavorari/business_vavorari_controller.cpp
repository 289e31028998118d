#include "vavorari/business_vavorari_controller.h"

#include "vavorari/business_vavorari_adapter.h"
#include "vavorari/business_vavorari_worker.h"

BusinessVavorariController::BusinessVavorariController(BusinessVavorariAdapter *adapter, QObject *parent)
        : QObject(parent)
{
    m_worker = new BusinessVavorariWorker(adapter);
    RegisterVavorariMetaTypes();
    m_thread.setObjectName(QStringLiteral("vavorariWorker"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

BusinessVavorariController::~BusinessVavorariController()
{
    m_thread.quit();
    m_thread.wait();
}

#include "library/public_content_refresh.h"

PublicContentRefresh::PublicContentRefresh(const PublishedContentRegistry &state,
                                           const QString &serverAddress,
                                           const QString &firstFolder,
                                           const QString &secondFolder)
    : m_state(state), m_serverAddress(serverAddress), m_firstFolder(firstFolder),
      m_secondFolder(secondFolder)
{
}

PublicContentRefresh::~PublicContentRefresh()
{
    requestInterruption();
    wait();
}

void PublicContentRefresh::run()
{
    m_state.contentDirectory = m_firstFolder;
}

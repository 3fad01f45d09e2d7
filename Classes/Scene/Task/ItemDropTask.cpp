/*
 * Asks the item proxy to show a tile's drop once the delay is over.
 */
#include "Scene/Task/ItemDropTask.h"

#include "Proxy/Item/ItemProxy.h"

void ItemDropTask::Init() {
    ItemProxy::Instance()->ShowDropItem(m_Column, m_Row);
}

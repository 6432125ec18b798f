// A forced listing: when the client is connected, its cache off for one listing.
#pragma once

#include "platform/ftp/ftp_client.h"

namespace tools {

inline void wymuszoneListowanie(TMFtp &ftp)
{
    if (!ftp.connected())
        return;
    ftp.setCache(false);
    ftp.list();
    ftp.setCache(true);
}

}  // namespace tools

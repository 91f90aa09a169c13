# SPDX-License-Identifier: MIT
# Writes the service worker for one build of the page: its cache is named by
# a digest of every file it keeps, so that each build of the page has a
# cache of its own.
#   cmake -DSOURCE=service-worker.js -DOUTPUT=out.js -DFOLDER=page -DFILES="index.html|..." -P service_worker.cmake
string(REPLACE "|" ";" files "${FILES}")
set(digests "")
set(listed "")
foreach(name IN LISTS files)
  file(SHA256 "${FOLDER}/${name}" digest)
  string(APPEND digests "${name} ${digest}\n")
  list(APPEND listed "${name}")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 version)
list(JOIN listed " " listed)
file(READ "${SOURCE}" worker)
string(REPLACE "@PAGE_VERSION@" "${version}" worker "${worker}")
string(REPLACE "@PAGE_FILES@" "${listed}" worker "${worker}")
file(WRITE "${OUTPUT}" "${worker}")

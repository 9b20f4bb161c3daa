# Writes the page's service worker (web/sw.js with this build's version and file list) into the
# page folder, after the page is linked. The version is a digest of the files, so a build that
# changes any of them gets a new worker, and the browser fetches the new files.
# cmake -DPAGE=<page folder> -DTEMPLATE=<web/sw.js> -DFILES=<names, ;-separated> -P WebWorker.cmake
set(digest "")
set(quoted "")
foreach(f ${FILES})
  file(SHA256 ${PAGE}/${f} h)
  string(APPEND digest "${f}:${h};")
  list(APPEND quoted "\"${f}\"")
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
list(JOIN quoted ", " PAGE_FILES)
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)

# Finishes the assembled site in SITE:
# - the page's scripts (app.js and the optional modules it holds) and the service worker lose
#   their comment lines (a line that begins with //), which are a third of what a phone would
#   download of them, and their indentation; the stylesheet its comments and indentation; the
#   sources keep them;
# - index.html's <meta name="engcalc-modules"> lists the page's optional modules that the site
#   holds (everyday.js, figures.js), so that the page imports only those that are there;
# - with LAYOUTS (the JSON of layout_dump.cpp), app.js gets the menu's layout in place of its
#   import of ./layouts.js and SITE/layouts.json the other screens', so that the page draws a
#   screen before the WebAssembly module arrives; a site restamped without LAYOUTS keeps the
#   data it has; the menu's markup goes into index.html from the same layout, so that the
#   browser draws the menu as it parses the page, and app.js takes those elements over;
# - SITE/sw.js from TEMPLATE: @FILES@ becomes the list of every file of the site (what the
#   service worker keeps for offline use), @VERSION@ a hash of all their contents.
# Whole-line comments, and comments after code set off by two blanks (a lone // may be part of a
# string or an address), then the indentation and blank lines: these scripts hold no text
# literal that spans lines or that holds two blanks before a //.
cmake_policy(SET CMP0054 NEW)  # a quoted word in if() is a word, never a variable
function(strip_comment_lines file)
  file(READ ${file} text)
  string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "  +// [^\n]*" "" text "${text}")
  string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
  string(REGEX REPLACE "\n\n+" "\n" text "${text}")
  string(REGEX REPLACE "^\n" "" text "${text}")
  file(WRITE ${file} "${text}")
endfunction()
foreach(script app everyday figures)
  if(EXISTS ${SITE}/${script}.js)
    strip_comment_lines(${SITE}/${script}.js)
  endif()
endforeach()

# The menu's layout goes into app.js in place of its import of the layouts, so that the page
# needs one script before it draws the menu; the other screens' go into layouts.json, which the
# page fetches only when its address names one of them. Replaced as plain text, after the
# comments are out: the data may hold "//". The data has each screen on lines of its own, the
# first beginning {"name":.
if(DEFINED LAYOUTS)
  file(READ ${LAYOUTS} layouts)
  string(STRIP "${layouts}" layouts)
  set(screen_start "\n{\"name\":")
  string(FIND "${layouts}" "${screen_start}\"menu\"," at)
  if(at LESS 0)
    message(FATAL_ERROR "the layouts hold no menu")
  endif()
  string(SUBSTRING "${layouts}" 0 ${at} others)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${layouts}" ${at} -1 rest)
  string(FIND "${rest}" "${screen_start}" next)
  if(next LESS 0)
    string(FIND "${rest}" "\n]}" next)
  endif()
  string(SUBSTRING "${rest}" 0 ${next} menu)
  string(SUBSTRING "${rest}" ${next} -1 rest)
  string(REGEX REPLACE ",$" "" menu "${menu}")
  string(APPEND others "${rest}")
  string(REPLACE ",\n]}" "\n]}" others "${others}")
  string(REPLACE "\n" "" others "${others}")
  set(menu "{\"screens\":[${menu}]}")
  foreach(part menu others)
    string(JSON count ERROR_VARIABLE error LENGTH "${${part}}" screens)
    if(error)
      message(FATAL_ERROR "the layouts do not split into the menu and the rest: ${error}")
    endif()
  endforeach()
  file(WRITE ${SITE}/layouts.json "${others}\n")

  file(READ ${SITE}/app.js script)
  set(import_line "import layoutData from \"./layouts.js\";")
  string(FIND "${script}" "${import_line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "app.js does not import ./layouts.js")
  endif()
  # As a string for JSON.parse, which reads it faster than the script parser reads an object
  # literal of the same size: the line breaks out, backslashes and quotes escaped.
  string(REPLACE "\n" "" menu "${menu}")
  string(REPLACE "\\" "\\\\" menu "${menu}")
  string(REPLACE "'" "\\'" menu "${menu}")
  string(REPLACE "${import_line}" "const layoutData = JSON.parse('${menu}');" script "${script}")
  file(WRITE ${SITE}/app.js "${script}")

  # The menu's markup, element for element as app.js builds it (site/app.js, builders), after
  # the page's <noscript> in its <main>: the menu holds captions and screen buttons only.
  function(json_field out json)
    string(JSON value ERROR_VARIABLE missing GET "${json}" ${ARGN})
    if(missing)
      set(value "")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
  endfunction()
  function(html_escape out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
  endfunction()
  string(JSON count LENGTH "${menu}" screens 0 widgets)
  math(EXPR last "${count} - 1")
  set(markup "")
  set(heading_tag h1)
  foreach(i RANGE ${last})
    foreach(key kind role caption action argument heading)
      json_field(${key} "${menu}" screens 0 widgets ${i} ${key})
      html_escape(${key} "${${key}}")
    endforeach()
    if(kind STREQUAL "caption" AND heading STREQUAL "ON")
      string(APPEND markup "<${heading_tag}>${caption}</${heading_tag}>")
      set(heading_tag h2)
    elseif(kind STREQUAL "caption")
      string(APPEND markup "<p class=\"note\">${caption}</p>")
    elseif(kind STREQUAL "button")
      string(APPEND markup "<button type=\"button\" data-action=\"${action}\"")
      if(NOT argument STREQUAL "")
        string(APPEND markup " data-arg=\"${argument}\"")
      endif()
      if(NOT role STREQUAL "")
        string(APPEND markup " data-role=\"${role}\"")
      endif()
      string(APPEND markup ">${caption}</button>")
    else()
      message(FATAL_ERROR "the menu holds a ${kind}, which index.html cannot draw")
    endif()
  endforeach()
  file(READ ${SITE}/index.html page)
  string(FIND "${page}" "<main id=\"screen\"" from)
  string(FIND "${page}" "</noscript>" to)
  if(from LESS 0 OR to LESS from)
    message(FATAL_ERROR "index.html has no <main id=\"screen\"> with a <noscript>")
  endif()
  string(SUBSTRING "${page}" 0 ${from} head)
  math(EXPR to "${to} + 11")
  string(SUBSTRING "${page}" ${to} -1 tail)
  string(FIND "${tail}" "</main>" end)
  string(SUBSTRING "${tail}" ${end} -1 tail)
  math(EXPR length "${to} - ${from}")
  string(SUBSTRING "${page}" ${from} ${length} main)
  string(REGEX REPLACE "^<main id=\"screen\"[^>]*>[ \t\n]*" "<main id=\"screen\" data-screen=\"menu\">" main "${main}")
  file(WRITE ${SITE}/index.html "${head}${main}${markup}${tail}")
endif()

file(READ ${SITE}/style.css text)
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/\n?" "" text "${text}")
string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
file(WRITE ${SITE}/style.css "${text}")

set(modules "")
foreach(m everyday figures)
  if(EXISTS ${SITE}/${m}.js)
    list(APPEND modules ${m})
  endif()
endforeach()
list(JOIN modules " " modules)
file(READ ${SITE}/index.html page)
string(REGEX REPLACE "<meta name=\"engcalc-modules\" content=\"[^\"]*\">"
       "<meta name=\"engcalc-modules\" content=\"${modules}\">" page "${page}")
file(WRITE ${SITE}/index.html "${page}")

file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(hashes "")
set(list "")
foreach(f ${files})
  file(SHA256 ${SITE}/${f} h)
  string(APPEND hashes "${f} ${h}\n")
  string(APPEND list "  \"./${f}\",\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES "${list}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
strip_comment_lines(${SITE}/sw.js)

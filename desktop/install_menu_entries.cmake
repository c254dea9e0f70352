# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the menu entries with the launcher that their Exec line starts.
# Under the prefix /usr, the package's, the launcher is in /usr/games, which
# is on every Debian user's path, so the entries name it as a command. Under
# any other prefix (~/.local/games is on nobody's path) they name it by its
# absolute path, quoted as the desktop entry rules ask where the path needs it.
#
# Run at install time, with menu_entries_source, menu_entries_work,
# menu_entries_dir and launcher_dir set by the install rule.

if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(launcher mokaru)
else()
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  set(launcher "${prefix}/${launcher_dir}/mokaru")
  if(launcher MATCHES "[\n\r]")
    message(FATAL_ERROR "The menu entries cannot name a launcher whose path holds a line break: ${launcher}")
  endif()
  if(launcher MATCHES "%")
    # A per cent sign starts a field code, and GLib's desktops look for the
    # program with a doubled one still doubled.
    message(WARNING "The menu entries cannot name the launcher ${launcher} by its path, "
      "which holds a per cent sign; they start mokaru as a command, which works once "
      "its folder is on your PATH.")
    set(launcher mokaru)
  elseif(launcher MATCHES "^[A-Za-z0-9/._+,=:@-]+$")
    # Nothing in the path needs quoting.
  else()
    # Inside double quotes a backslash, a double quote, a dollar sign and a
    # backquote take a backslash; a value's own escaping then doubles every
    # backslash.
    string(REGEX REPLACE "([\\\\\"$`])" "\\\\\\1" launcher "${launcher}")
    string(REPLACE "\\" "\\\\" launcher "${launcher}")
    set(launcher "\"${launcher}\"")
  endif()
endif()

# Each prefix has its own working copies, made for the install and removed
# after it, so that installs into two prefixes at once do not write the same
# files.
string(MD5 key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(work "${menu_entries_work}/menu-entries-${key}")
file(MAKE_DIRECTORY "${work}")
set(entries)
foreach(program IN ITEMS Tiles Leaders Calculator)
  set(name org.mokaru.${program}.desktop)
  file(READ "${menu_entries_source}/${name}" text)
  if(NOT text MATCHES "\nExec=mokaru ")
    message(FATAL_ERROR "${name} does not start its program with mokaru")
  endif()
  string(REPLACE "\nExec=mokaru " "\nExec=${launcher} " text "${text}")
  file(WRITE "${work}/${name}" "${text}")
  list(APPEND entries "${work}/${name}")
endforeach()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${menu_entries_dir}" TYPE FILE FILES ${entries})
file(REMOVE_RECURSE "${work}")

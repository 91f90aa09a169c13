# SPDX-License-Identifier: MIT
# Reads apt source files, each in the format its name says (*.sources is
# deb822, the others one-line), and prints each deb or deb-src entry of the
# suites <codename> and <codename>-* once, as a deb822 deb-src stanza.
# Run by qt-source-list.sh with -v codename=NAME.

# The words of a field's value, on one line.
function words(value,    parts, n, i, joined) {
  n = split(value, parts)
  joined = ""
  for (i = 1; i <= n; i++)
    joined = joined (i > 1 ? " " : "") parts[i]
  return joined
}

function own_suites(suites,    parts, n, i, kept) {
  n = split(suites, parts)
  kept = ""
  for (i = 1; i <= n; i++)
    if (parts[i] == codename || index(parts[i], codename "-") == 1)
      kept = kept (kept == "" ? "" : " ") parts[i]
  return kept
}

function is_package_source(types,    parts, n, i) {
  n = split(types, parts)
  for (i = 1; i <= n; i++)
    if (parts[i] == "deb" || parts[i] == "deb-src")
      return 1
  return 0
}

# key is what follows "Signed-By:", continuation lines and all.
function emit(uris, suites, components, key, trusted,    stanza) {
  suites = own_suites(suites)
  if (suites == "" || components == "")
    return
  stanza = "Types: deb-src\nURIs: " uris "\nSuites: " suites "\nComponents: " components
  if (key != "")
    stanza = stanza "\nSigned-By:" key
  if (trusted != "")
    stanza = stanza "\nTrusted: " trusted
  if (stanza in seen)
    return
  seen[stanza] = 1
  printf "%s%s\n", (printed++ ? "\n" : ""), stanza
}

# --- deb822: paragraphs of fields; a line that starts with a blank goes on
# the field before it; lines starting with # are comments.
function flush(    enabled) {
  if (!in_stanza)
    return
  enabled = tolower(words(field["enabled"]))
  if (enabled != "no" && is_package_source(field["types"]))
    emit(words(field["uris"]), field["suites"], words(field["components"]),
         field["signed-by"], words(field["trusted"]))
  split("", field)
  in_stanza = 0
}

FNR == 1 {
  flush()
  deb822 = FILENAME ~ /\.sources$/
}

deb822 && /^#/ { next }
deb822 && /^[ \t]*$/ { flush(); next }
deb822 && /^[ \t]/ {
  if (current != "")
    field[current] = field[current] "\n" $0
  next
}
deb822 {
  colon = index($0, ":")
  current = colon ? tolower(substr($0, 1, colon - 1)) : ""
  if (current != "") {
    field[current] = substr($0, colon + 1)
    in_stanza = 1
  }
  next
}

# --- One-line: TYPE [OPTIONS] URI SUITE COMPONENT..., # to the end of the
# line a comment.
{
  line = $0
  sub(/#.*/, "", line)
  n = split(line, token)
  if (n < 3 || (token[1] != "deb" && token[1] != "deb-src"))
    next
  i = 2
  options = ""
  if (substr(token[2], 1, 1) == "[") {
    do {
      options = options " " token[i++]
    } while (token[i - 1] !~ /\]$/ && i <= n)
    gsub(/[][]/, "", options)
  }
  key = ""
  trusted = ""
  m = split(options, option)
  for (j = 1; j <= m; j++) {
    if (option[j] ~ /^signed-by=/)
      key = " " substr(option[j], 11)
    else if (option[j] ~ /^trusted=/)
      trusted = substr(option[j], 9)
  }
  components = ""
  for (j = i + 2; j <= n; j++)
    components = components (components == "" ? "" : " ") token[j]
  emit(token[i], token[i + 1], components, key, trusted)
}

END { flush() }

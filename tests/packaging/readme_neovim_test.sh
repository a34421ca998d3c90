#!/usr/bin/env bash
# The README's Neovim set-up, as a reader pastes it into init.lua: a file of
# each REXX extension starts talpo-lsp, whose diagnostic Neovim shows.
# Usage: readme_neovim_test.sh README TALPO_LSP
set -euo pipefail
readme=$1 server=${2:+$(realpath "$2")}
command -v nvim >/dev/null || { echo "SKIP: nvim is not installed"; exit 77; }
[[ -n $server && -x $server ]] || { echo "SKIP: talpo-lsp is not built"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
ln -s "$server" "$scratch/bin/talpo-lsp"
export PATH=$scratch/bin:$PATH HOME=$scratch XDG_CONFIG_HOME=$scratch/config \
  XDG_DATA_HOME=$scratch/data XDG_STATE_HOME=$scratch/state XDG_CACHE_HOME=$scratch/cache

# The Lua block that follows "Neovim (0.8 or later" in the README.
snippet=$(awk '/^Neovim \(0\.8 or later/ { found = 1 } found && /^```lua$/ { inside = 1; next }
  inside && /^```$/ { exit } inside { print }' "$readme")
[[ -n $snippet ]] || { echo "FAIL: no Neovim set-up in $readme"; exit 1; }
{
  # Before 0.8, as the README says for 0.7: Lua filetypes switched on, and
  # the client started and attached by the older calls.
  cat <<'EOF'
if vim.fn.has('nvim-0.8') == 0 then
  vim.g.do_filetype_lua = 1
  vim.fs = vim.fs or { dirname = function(path) return vim.fn.fnamemodify(path, ':h') end }
  vim.lsp.start = function(config)
    vim.lsp.buf_attach_client(0, vim.lsp.start_client(config))
  end
end
EOF
  printf '%s\n' "$snippet"
} >"$scratch/init.lua"

status=0
for extension in rexx rex rx REXX REX RX; do
  file=$scratch/program.$extension
  printf '/* a program */\nif a = 1\nsay b\n' >"$file"
  rm -f "$scratch/seen"
  timeout 60 nvim --headless -n -i NONE -u "$scratch/init.lua" "$file" \
    -c 'lua vim.wait(10000, function() return #vim.diagnostic.get(0) > 0 end, 20)' \
    -c 'lua vim.fn.writefile({ vim.bo.filetype, tostring(#vim.diagnostic.get(0)) }, vim.env.HOME .. "/seen")' \
    -c 'qall!' >/dev/null 2>&1 || true
  seen=$(tr '\n' ' ' <"$scratch/seen" 2>/dev/null || true)
  [[ $seen == "rexx 1 " ]] || { echo "FAIL: .$extension: filetype and diagnostics: '$seen'"; status=1; }
done
exit $status

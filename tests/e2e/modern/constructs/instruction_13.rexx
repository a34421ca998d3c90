-- expect: 3023 at 2
end

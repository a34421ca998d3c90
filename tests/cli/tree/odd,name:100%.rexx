/* a name with a comma, a colon and a percent sign */
end
